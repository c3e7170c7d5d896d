#include "screens/campaign/hud/Tips.h"

#include "screens/campaign/hud/HudWidgets.h"
#include "ui/Form.h"

#include <algorithm>

namespace
{

constexpr Vect2 kOffScreen{0.5f, 0.0f}; ///< Half a screen to the right of home.
constexpr float kEaseOut = 1.0f;
constexpr float kEaseIn = -1.0f;
constexpr float kTipOutAt = 0.9f; ///< Of the duration left.

/// In at `in`, out from `1 - in`, of a normalised time.
void SetSlideKeys(HudTip& tip, float in)
{
    tip.slide.position.keys.clear();
    tip.slide.position.AddKey(0.0f, tip.home + kOffScreen);
    tip.slide.position.AddKey(in, tip.home);
    tip.slide.position.AddKey(1.0f - in, tip.home);
    tip.slide.position.AddKey(1.0f, tip.home + kOffScreen);
}

} // namespace

void HudTip::Bind(const UI::Form& overlay, HudTip& tip)
{
    if (overlay.BindWidget(tip.panel, "tip"))
    {
        tip.panel.BindChild(tip.tipTxt, "tipTxt");
        tip.panel.BindChild(tip.tipImg, "tipImg");
        tip.panel.BindChild(tip.backImg, "backImg");
    }
    tip.home = tip.panel.GetAbsolutePosition();
    SetSlideKeys(tip, 0.1f);
    tip.panel.SetVisible(false);
    tip.timeLeft = 0.0f;
    tip.enabled = true;
}

void HudTip::Show(HudTip& tip, const LocString& text, cHashedString picture, float duration)
{
    if (!tip.enabled)
        return;
    tip.panel.SetVisible(true);
    tip.panel.PlaySound("tip_in"_hash);
    tip.tipTxt.SetText(text);
    tip.tipImg.SetVisible(picture != cHashedString());
    if (picture != cHashedString())
        Hud::ShowImage(tip.tipImg, picture);
    Hud::ShowImage(tip.backImg, picture != cHashedString() ? "image"_hash : "noimage"_hash);
    SetSlideKeys(tip, kSlideSeconds / std::max(duration, 1.0f));
    tip.slide.time = 0.0f;
    tip.slide.duration = duration;
    tip.timeLeft = duration;
}

void HudTip::Update(HudTip& tip, float dt)
{
    if (!tip.enabled || !(tip.timeLeft > 0.0f))
        return;
    tip.timeLeft -= dt;
    const float tipOut = kTipOutAt * tip.slide.duration;
    if (!(tip.timeLeft > 0.0f))
        Hide(tip);
    else if (tip.timeLeft <= tipOut && tipOut < tip.timeLeft + dt)
        tip.panel.PlaySound("tip_out"_hash);
    tip.slide.time += dt;
    tip.slide.Apply(tip.panel, tip.timeLeft > tip.slide.duration / 2.0f ? kEaseOut : kEaseIn);
}

void HudTip::Hide(HudTip& tip)
{
    tip.panel.SetVisible(false);
    tip.timeLeft = 0.0f;
}
