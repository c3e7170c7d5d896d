#include "ui/widgets/ProgressBar.h"

#include "ui/WidgetDefinitions.h"
#include "ui/WidgetDrawing.h"

#include <algorithm>
#include <numbers>

namespace UI
{

std::unique_ptr<WidgetInstance> ProgressBarDefinition::Instantiate(Screen& screen) const
{
    return std::make_unique<DuloProgressBar>(*this, screen);
}

DuloProgressBar::DuloProgressBar(const ProgressBarDefinition& definition, Screen& screen)
    : WidgetInstance(definition, screen)
{
}

const ProgressBarDefinition& DuloProgressBar::Definition() const
{
    return static_cast<const ProgressBarDefinition&>(GetDefinition());
}

void DuloProgressBar::SetValue(float newValue)
{
    const auto& bar = Definition();
    const float clamped = std::max(std::min(newValue, bar.maximum), bar.minimum);
    if (clamped == value)
        return;
    const float oldValue = value;
    value = clamped;
    DispatchEvent(GetListeners(), UIEvent_ValueChanged(oldValue, value, ItemContainer::kAnySlot));
}

float DuloProgressBar::Fraction() const
{
    const auto& bar = Definition();
    return bar.minimum < bar.maximum ? value / (bar.maximum - bar.minimum) : 1.0f;
}

// A straight bar keeps its left or bottom edge and shows that much of the texture: cut, not squeezed.
SpriteDraw DuloProgressBar::CutSprite(const WidgetDrawContext& context, float fraction) const
{
    using FillKind = ProgressBarDefinition::FillKind;
    SpriteDraw sprite;
    sprite.width = GetSize().x;
    sprite.height = GetSize().y;
    Vect3 shift;
    const FillKind kind = Definition().fillKind;
    if (kind == FillKind::Horizontal)
    {
        shift.x = -(1.0f - fraction) * sprite.width / 2.0f;
        sprite.uMax = fraction;
        sprite.width *= fraction;
    }
    else if (kind != FillKind::RadialClockwise && kind != FillKind::RadialCounterClockwise)
    {
        shift.y = -(1.0f - fraction) * sprite.height / 2.0f;
        sprite.vMax = fraction;
        sprite.height *= fraction;
    }
    const Matrix4 local = Matrix4::Multiply(GetLocalMatrix(), Matrix4().SetTranslation(shift));
    sprite.world = Matrix4::Multiply(local, context.Top());
    return sprite;
}

void DuloProgressBar::Render(WidgetDrawContext& context)
{
    using FillKind = ProgressBarDefinition::FillKind;
    const WidgetTextureMap::sEntry* entry = Definition().textures.Find(cHashedString());
    if (!entry)
        return;
    const float fraction = Fraction();
    SpriteDraw sprite = CutSprite(context, fraction);
    sprite.texture = entry->texture;
    sprite.colour = TintColour(context, entry->colour);
    const float sweep = 2.0f * std::numbers::pi_v<float> * fraction;
    if (Definition().fillKind == FillKind::RadialClockwise)
        DrawRadialSprite(sprite, -sweep);
    else if (Definition().fillKind == FillKind::RadialCounterClockwise)
        DrawRadialSprite(sprite, sweep);
    else
        DrawSprite(sprite);
}

} // namespace UI
