#pragma once

#include "screens/campaign/hud/WidgetTween.h"
#include "ui/widgets/Label.h"
#include "util/TagSet.h"

#include <array>

namespace UI
{
class Form;
}

/// A picture of a pad that blinks, for a few seconds, the buttons that a tutorial asks for.
struct HudControllerDisplay
{
    static constexpr std::size_t kPictureCount = 11;

    HudControllerDisplay();

    /// Hides the display.
    void Bind(const UI::Form& screen);
    /// Shows the pictures whose names are in the list and hides the others.
    void ShowButtons(const cTagSet& buttons) const;
    void Update(float dt);

    UI::Widget controller;
    UI::Widget display;
    std::array<UI::Widget, kPictureCount> pictures;
    UI::Label text;
    float showTimer = 0.0f;
    WidgetTween blink;
};
