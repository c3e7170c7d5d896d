#pragma once

#include "profile/UnlocksManager.h"
#include "util/HashedString.h"
#include "util/LocString.h"

#include <array>
#include <cstdint>

namespace Sim
{
class cPlayerInventoryComponent;
struct sConsumableDef;
} // namespace Sim

/// The four places of the item selector and the order in which the wheel and the key labels walk them.
namespace HudSlots
{

enum Slot : std::uint32_t
{
    kUp = 0,
    kRight = 1,
    kDown = 2,
    kLeft = 3,
    kCount = 4,
};

/// The items' "slot" attribute names their place by these.
inline constexpr std::array<cHashedString, kCount> kSlotNames{"up"_hash, "right"_hash, "down"_hash, "left"_hash};
/// Up, left, right, down.
inline constexpr std::array<Slot, kCount> kCycleOrder{kUp, kLeft, kRight, kDown};
inline constexpr std::array<const char*, kCount> kKeyTexts{"#ui_key_dpad_up", "#ui_key_dpad_left", "#ui_key_dpad_right",
                                                           "#ui_key_dpad_down"};

/// The item in the slot: the first of the inventory whose slot it is; 0 for none.
cHashedString GetSlotItem(std::uint32_t slot, const Sim::cPlayerInventoryComponent& inventory);
/// The key label of the slot of that name; the empty text for any other name.
LocString GetSlotKeyText(cHashedString slotName);
/// The consumable's entry in the inventory attributes, or null.
const Sim::sConsumableDef* FindConsumable(cHashedString item, const Sim::cPlayerInventoryComponent& inventory);
/// The unlock that gives the item (see `sConsumableDef::GivingUnlock`), or null.
const UnlocksManager::sUnlock* FindItemUnlock(cHashedString item, const Sim::cPlayerInventoryComponent& inventory);

} // namespace HudSlots
