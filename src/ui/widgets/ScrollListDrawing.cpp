#include "resources/HWTexture.h"
#include "resources/VirtualTexture.h"
#include "ui/WidgetDefinitions.h"
#include "ui/WidgetDrawing.h"
#include "ui/widgets/ScrollList.h"

namespace UI
{
namespace
{
constexpr float kVirtualWidth = 1280.0f;
constexpr float kVirtualHeight = 720.0f;

Vect2 PixelSize(const Rendering::VirtualTexture& texture)
{
    if (texture.size.x > 0.0f || !texture.texture || texture.texture->levels.empty())
        return texture.size;
    const sTextureLevel& level = texture.texture->levels.front();
    return {float(level.width), float(level.height)};
}
} // namespace

void DuloScrollList::Render(WidgetDrawContext& context)
{
    DrawBackground(context);
    const auto mode = static_cast<std::uint32_t>(Definition().scrollMode);
    DrawItems(context, scroll.Advance(rows, mode, GetItemCount()));
}

// The background keeps its own colour under the screen's tint.
void DuloScrollList::DrawBackground(const WidgetDrawContext& context) const
{
    const auto& list = Definition();
    const bool focusedLook = IsFocused() && !list.focusedBackgroundImage.empty();
    const std::string& image = focusedLook ? list.focusedBackgroundImage : list.backgroundImage;
    if (image.empty())
        return;
    const WidgetTextureMap::sEntry* entry = list.textures.Find(cHashedString(image.c_str()));
    if (!entry || !entry->texture)
        return;
    SpriteDraw sprite;
    sprite.texture = entry->texture;
    sprite.colour = entry->colour;
    sprite.world = context.WorldOf(*this);
    const Vect2 pixels = PixelSize(*entry->texture);
    const Vect2 size =
        list.backgroundFillsList ? GetSize() : Vect2{pixels.x / kVirtualWidth, pixels.y / kVirtualHeight};
    sprite.width = size.x;
    sprite.height = size.y;
    DrawSprite(sprite);
}

// Rows run from the list's top-left corner, in its parent's frame, down or across.
Vect2 DuloScrollList::RowCentre(int row, float offset) const
{
    const auto& list = Definition();
    const Vect2 position = GetPosition();
    const auto along = static_cast<float>(row);
    if (IsVertical())
    {
        const float top = position.y + GetSize().y / 2.0f;
        return {position.x, top - ((list.itemSpacing + list.itemHeight) * along + list.itemHeight / 2.0f + offset)};
    }
    const float left = position.x - GetSize().x / 2.0f;
    return {left + (list.itemSpacing + list.itemWidth) * along + list.itemWidth / 2.0f + offset, position.y};
}

void DuloScrollList::DrawItems(WidgetDrawContext& context, const sScrollFrame& frame)
{
    drawnPositions.clear();
    for (int i = 0; i < frame.shownRows && frame.first + i < GetItemCount(); ++i)
    {
        const Vect2 centre = RowCentre(scroll.lead + i, frame.offset);
        WidgetInstance& item = *GetItems()[static_cast<std::size_t>(frame.first) + static_cast<std::size_t>(i)];
        context.PushLocal(Matrix4().SetTranslation({centre.x, centre.y, 0.0f}));
        if (item.IsVisible())
            item.Render(context);
        context.Pop();
        drawnPositions.push_back(centre);
    }
    pointers.Reserve(drawnPositions.size());
}

} // namespace UI
