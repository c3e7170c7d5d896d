#pragma once

#include "input/ControllerState.h"
#include "input/InputEvent.h"
#include "screens/campaign/hud/HudRadialMenu.h"
#include "ui/widgets/ProgressBar.h"
#include "util/AABB.h"

#include <cstdint>
#include <vector>

namespace Sim
{
class cGameItem;
class cPlayerInventoryComponent;
} // namespace Sim

/// The panel of the selected item: its icon, whether it is ready, its count and cooldown.
struct HudActiveItem
{
    void Bind(const UI::Form& screen);
    /// Item 0 hides the panel.
    void Show(const Sim::cPlayerInventoryComponent& inventory, cHashedString item);

    UI::Widget panel;
    UI::Image icon;
    UI::Image border;
    UI::Label count;
    UI::ProgressBar cooldown;
    cHashedString lastShown;
};

/// The player's consumables on the HUD: the selected item at rest, the selector while the player picks another.
struct HudInventory
{
    enum class State : std::uint32_t
    {
        Closed = 0,
        Open = 1,
    };

    void Bind(const UI::Form& screen);
    void Update(float dt, const Sim::cGameItem& player);
    /// `control` is the game control bound to the event's key or button.
    bool HandleInput(Sim::cGameItem& player, const Input::sInputEvent& event, Input::GameControl control);
    void Open(const Sim::cPlayerInventoryComponent& inventory);
    void Close(const Sim::cPlayerInventoryComponent& inventory);
    bool SelectByControl(Sim::cPlayerInventoryComponent& inventory, Input::GameControl control);
    /// The icon flashes and fades back to white.
    void StartCooldownFlash();
    /// Adds, on the HUD plane, each part that shows: the item in hand, its name and key, the help under it, and the
    /// selector while it is open.
    void AddShownAreas(std::vector<AABB>& areas) const;

    State state = State::Closed;
    HudRadialMenu radialMenu;
    UI::Widget group;
    HudActiveItem activeItem;
    UI::Label itemName;
    UI::Widget helpText;
    UI::Label padButton; ///< The pad button that uses the item.
    UI::Image dpad;
    float vanishTimer = 0.0f;
    float flashTimer = 0.0f;
    UI::Label itemKey;
    bool keyboard = false;      ///< Kept by the owner: no pad is connected.
    std::int32_t localUser = 0; ///< Kept by the owner.

private:
    void UpdateFlash(float dt);
    void ShowSelection(const Sim::cPlayerInventoryComponent& inventory);
    bool Pick(Sim::cPlayerInventoryComponent& inventory, const Input::sInputEvent& event, Input::GameControl control);
};
