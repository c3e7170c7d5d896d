#pragma once

#include "screens/campaign/hud/WidgetTween.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "util/HashedString.h"
#include "util/LocString.h"

namespace UI
{
class Form;
}

/// The tip panel: a hint, with an optional picture, that slides in from the right, stays and slides out.
struct HudTip
{
    static constexpr float kSlideSeconds = 0.2f;

    static void Bind(const UI::Form& overlay, HudTip& tip);
    /// Only while enabled. Picture 0 shows none.
    static void Show(HudTip& tip, const LocString& text, cHashedString picture, float duration);
    static void Update(HudTip& tip, float dt);
    /// Hidden at once, with no time left.
    static void Hide(HudTip& tip);

    UI::Widget panel; ///< "tip"
    UI::Label tipTxt;
    UI::Image tipImg;
    UI::Image backImg;
    Vect2 home;
    float timeLeft = 0.0f;
    WidgetTween slide;
    bool enabled = false;
};
