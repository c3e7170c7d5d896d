#pragma once

#include "input/ControllerState.h"
#include "ui/widgets/Label.h"
#include "util/AABB.h"
#include "util/HashedString.h"

#include <array>
#include <vector>

namespace Sim
{
class cGameItem;
}

namespace UI
{
class Form;
}

/// A button or key of the button map, with the text of what it does now.
struct HudMappedButton
{
    void Bind(const UI::Widget& map, const char* name);
    /// A button with nothing to do now is hidden, picture and all.
    void Show(const LocString& text) const;

    UI::Widget button;
    UI::Label label;
};

/// What the main buttons do now: the pad's face buttons, whose texts the level sets, and the keys and mouse buttons,
/// which follow them and the player's situation.
struct HudButtonMap
{
    enum Button : std::size_t
    {
        kA,
        kB,
        kX,
        kY,
    };
    enum Key : std::size_t
    {
        kJumpKey,
        kRightMouse,
        kLeftMouse,
        kItemKey,
    };

    void Bind(const UI::Form& screen);
    void SetLabel(cHashedString verb, cHashedString button, const LocString& text);
    /// `controller` is every local device's input merged.
    void Update(const Sim::cGameItem& player, const Input::sControllerState& controller);

    /// Adds the map that shows, whole, on the HUD plane.
    void AddShownAreas(std::vector<AABB>& areas) const;

    /// The face button's text; empty when it is not bound.
    LocString ButtonText(Button button) const { return buttons[button].label.GetText(); }

    UI::Widget map;
    UI::Widget controllerMap;
    UI::Widget pcMap;
    std::array<HudMappedButton, 4> buttons;
    std::array<HudMappedButton, 4> keys;
};
