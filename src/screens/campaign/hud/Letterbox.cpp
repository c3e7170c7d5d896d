#include "screens/campaign/hud/Letterbox.h"

#include "screens/campaign/hud/HudWidgets.h"
#include "ui/Form.h"
#include "util/Math.h"

#include <algorithm>

namespace
{

constexpr float kEaseOut = 1.0f;

} // namespace

void Letterbox::Bind(const UI::Form& form)
{
    form.BindWidget(top, "LetterBoxTop");
    form.BindWidget(bottom, "LetterBoxBottom");
}

void Letterbox::Slide(bool in, float seconds)
{
    duration = seconds;
    elapsed = 0.0f;
    ease = kEaseOut;
    from = in ? 0.0f : 1.0f;
    to = in ? 1.0f : 0.0f;
    SetShown(true);
}

void Letterbox::Show()
{
    duration = elapsed = 0.0f;
    ease = kEaseOut;
    from = to = 1.0f;
    SetShown(true);
}

void Letterbox::Hide()
{
    duration = elapsed = ease = from = to = 0.0f;
    SetShown(false);
}

void Letterbox::SetShown(bool shown) const
{
    top.SetVisible(shown);
    bottom.SetVisible(shown);
}

// A slide of no length is at its end at once, whichever way it goes.
float Letterbox::Value() const
{
    if (!(duration > 0.0f))
        return to;
    const float eased = std::clamp(Math::Ease(elapsed / duration, ease), 0.0f, 1.0f);
    return (1.0f - eased) * from + eased * to;
}

void Letterbox::Update(float dt)
{
    const float value = Value();
    if (duration > 0.0f && elapsed < duration)
        elapsed = std::min(elapsed + dt, duration);
    Place(value);
    if (value == 0.0f && to == 0.0f)
        Hide();
}

void Letterbox::Place(float value)
{
    const Colour32 colour{0, 0, 0, std::uint8_t(value * 255.0f)};
    top.SetColour(colour);
    bottom.SetColour(colour);
    const Vect2 size = top.GetSize();
    Hud::Place(top, {size.x / 2.0f, size.y / 2.0f + 1.0f - size.y * value});
    Hud::Place(bottom, {size.x / 2.0f, size.y * value - size.y / 2.0f});
}
