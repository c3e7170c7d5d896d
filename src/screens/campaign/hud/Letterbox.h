#pragma once

#include "ui/widgets/Image.h"

namespace UI
{
class Form;
}

/// The two black bars that cinematics slide in over the top and bottom of the screen.
class Letterbox
{
public:
    void Bind(const UI::Form& form);
    /// Slides in towards fully in, or out towards hidden, over `seconds`; 0 or less jumps there.
    void Slide(bool in, float seconds);
    /// Fully in at once.
    void Show();
    /// Out and hidden at once.
    void Hide();
    /// One step of the slide; its owner steps it only while the bars show.
    void Update(float dt);
    /// How far in the bars are, 0 to 1.
    float Value() const;
    bool IsShown() const { return top.IsVisible(); }

    UI::Image top;
    UI::Image bottom;

private:
    void SetShown(bool shown) const;
    void Place(float value);

    float duration = 0.0f;
    float elapsed = 0.0f;
    float ease = 0.0f;
    float from = 0.0f;
    float to = 0.0f;
};
