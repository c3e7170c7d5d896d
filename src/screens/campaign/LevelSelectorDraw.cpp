#include "resources/VirtualTexture.h"
#include "screens/campaign/LevelSelector.h"
#include "ui/WidgetDrawing.h"

#include <algorithm>

namespace
{

constexpr Colour32 kItemWhite{255, 255, 255, 255};
constexpr Colour32 kSilhouette{0, 0, 0, 255};

float PixelWidth(const Rendering::VirtualTexture* texture)
{
    if (!texture || !texture->texture || texture->texture->levels.empty())
        return 0.0f;
    return float(texture->texture->levels.front().width) / LevelSelector::kReferenceWidth;
}

void DrawPicture(const UI::WidgetDrawContext& context, const Rendering::VirtualTexture* texture, Vect2 centre,
                 Vect2 size, Colour32 colour)
{
    if (!texture)
        return;
    UI::SpriteDraw sprite;
    sprite.texture = texture;
    sprite.colour = UI::TintColour(context, colour);
    sprite.world = Matrix4::Multiply(Matrix4().SetTranslation({centre.x, centre.y, 0.0f}), context.Top());
    sprite.width = size.x;
    sprite.height = size.y;
    UI::DrawSprite(sprite);
}

} // namespace

void LevelSelector::Draw(UI::WidgetDrawContext& context)
{
    const sWorld* world = GetCurrentWorld();
    if (!world)
        return;
    DrawLayer(context, bgTexture, std::clamp(scroll, 0.0f, 1.0f));
    const float origin = GetStripOrigin();
    for (std::size_t i = 0; i < world->items.size(); ++i)
        if (std::int32_t(i) != selected)
            DrawItem(context, world->items[i], ItemCentre(std::int32_t(i), origin), false);
    if (selected >= 0 && std::size_t(selected) < world->items.size())
        DrawItem(context, world->items[std::size_t(selected)], ItemCentre(selected, origin), true);
    DrawLayer(context, fgTexture, scroll);
}

/// At a scroll of 0 the layer's left edge is at the screen's; at 1 its right edge is at the screen's.
void LevelSelector::DrawLayer(UI::WidgetDrawContext& context, const Rendering::VirtualTexture* layer, float at) const
{
    const float width = PixelWidth(layer);
    const float overhang = width - 1.0f;
    DrawPicture(context, layer, {0.5f + overhang * (0.5f - at), canvas.GetAbsolutePosition().y},
                {width, canvas.GetSize().y}, kItemWhite);
}

void LevelSelector::DrawItem(UI::WidgetDrawContext& context, const sItem& item, Vect2 centre, bool isSelected) const
{
    const Vect2 size = isSelected ? item.size * kSelectedScale : item.size;
    if (item.locked)
        DrawPicture(context, item.offTexture, centre, size, kSilhouette);
    else
        DrawPicture(context, isSelected ? item.onTexture : item.offTexture, centre, size, kItemWhite);
}

float LevelSelector::ParallaxFactor() const
{
    if (!bgTexture || !fgTexture)
        return 1.0f;
    return ((PixelWidth(fgTexture) - 1.0f) + (PixelWidth(bgTexture) - 1.0f)) * 0.5f;
}

/// A short strip is centred and moves only with the layers; a long one keeps the selected picture's left edge
/// at 0.1 + 0.8 of the scroll.
float LevelSelector::GetStripOrigin() const
{
    if (totalWidth <= 1.5f)
    {
        const float parallax = ParallaxFactor();
        return parallax * 0.5f - scroll * parallax + 0.5f - totalWidth * 0.5f;
    }
    float before = 0.0f;
    const sWorld* world = GetCurrentWorld();
    for (std::int32_t i = 0; world && i < selected && std::size_t(i) < world->items.size(); ++i)
        before += world->items[std::size_t(i)].size.x * kItemStep;
    return 0.5f - before - (0.4f - scroll * 0.8f);
}

Vect2 LevelSelector::ItemCentre(std::int32_t index, float origin) const
{
    const std::vector<sItem>& items = GetCurrentWorld()->items;
    float x = origin;
    for (std::int32_t i = 0; i < index; ++i)
        x += items[std::size_t(i)].size.x * kItemStep;
    const sItem& item = items[std::size_t(index)];
    return {x + item.size.x * 0.5f, canvas.GetAbsolutePosition().y - (canvas.GetSize().y - item.size.y) * 0.5f};
}

std::int32_t LevelSelector::HitTest(Vect2 point) const
{
    const sWorld* world = GetCurrentWorld();
    if (!world)
        return -1;
    const float origin = GetStripOrigin();
    for (std::size_t i = 0; i < world->items.size(); ++i)
    {
        const Vect2 centre = ItemCentre(std::int32_t(i), origin);
        const Vect2 half{world->items[i].size.x * kItemStep * 0.5f, world->items[i].size.y * 0.5f};
        if (std::abs(point.x - centre.x) <= half.x && std::abs(point.y - centre.y) <= half.y)
            return std::int32_t(i);
    }
    return -1;
}
