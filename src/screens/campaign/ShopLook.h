#pragma once

#include "profile/UnlocksManager.h"
#include "util/Colour.h"
#include "util/HashedString.h"

/// The key under which the shop and the loadout play an equipment log, one at a time.
inline constexpr cHashedString kEquipmentLogKey{0xFAA5DF2C};

/// The tints of the shop and the loadout.
namespace ShopColours
{
inline constexpr Colour32 kWhite{255, 255, 255, 255};
inline constexpr Colour32 kRed{255, 0, 0, 255};
inline constexpr Colour32 kGrey{127, 127, 127, 255};
inline constexpr Colour32 kDarkGrey{63, 63, 63, 255};
inline constexpr Colour32 kGold{237, 213, 120, 255};
} // namespace ShopColours

/// The unlocks that every player owns from the start: the level start gives them beside the profile's own, which
/// never lists them.
inline bool IsOwnedFromStart(cHashedString id)
{
    const UnlocksManager::sUnlock* unlock =
        UnlocksManager::Exists() ? UnlocksManager::Instance().FindUnlock(id) : nullptr;
    return unlock && unlock->unlockedAtStart;
}
