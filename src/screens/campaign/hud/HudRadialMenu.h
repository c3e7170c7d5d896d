#pragma once

#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <array>
#include <cstdint>

namespace Sim
{
class cPlayerInventoryComponent;
}

namespace UI
{
class Form;
}

/// One place of the item selector: the item's icon, its count, and whether it is the selected one.
struct HudRadialSlot
{
    void Bind(const char* name, const UI::Widget& menu);
    /// Item 0 shows an empty place.
    void Show(const Sim::cPlayerInventoryComponent& inventory, cHashedString item) const;

    UI::Widget slot;
    UI::Image icon;
    UI::Image border;
    UI::Image highlight;
    UI::Label count;
    UI::Image countBack;
    Vect2 home; ///< Where the layout puts it.
};

/// The selector of four places that opens while the player picks an item.
struct HudRadialMenu
{
    static constexpr float kSoundThrottle = 0.05f;

    void Bind(const UI::Form& screen);
    void Refresh(const Sim::cPlayerInventoryComponent& inventory) const;
    void SelectSlot(Sim::cPlayerInventoryComponent& inventory, std::uint32_t slot);
    static bool IsSlotSelectable(const Sim::cPlayerInventoryComponent& inventory, std::uint32_t slot);
    /// Forward walks up, left, right, down.
    void Cycle(Sim::cPlayerInventoryComponent& inventory, bool forward);
    /// The keyboard lays the places out beside their keys; a pad puts them back.
    void SetInputDevice(bool keyboard) const;
    /// Throttled, as every sound of the selector.
    void PlaySelectSound(bool selected);

    UI::Widget menu;
    UI::Label name;
    UI::Label description;
    std::array<HudRadialSlot, 4> slots;
    float soundThrottle = 0.0f;
    UI::Image controllerBack;
    UI::Image keyboardBack;
    std::array<UI::Label, 4> keys;

private:
    void LayOutForKeyboard() const;
    void LayOutForController() const;
};
