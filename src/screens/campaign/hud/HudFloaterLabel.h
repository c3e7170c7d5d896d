#pragma once

#include "ui/widgets/Label.h"
#include "util/LocString.h"
#include "util/Vect2.h"

namespace UI
{
class Form;
}

/// A text that stays over a place of the world: an instance of the template "FloaterLabel". Its instance leaves
/// the screen with it.
struct HudFloaterLabel
{
    static void Create(Vect2 position, const UI::Form& screen, HudFloaterLabel& record, const LocString& text);

    Vect2 position;
    UI::Widget widget;
    UI::Label floaterLabel;
};
