#pragma once

#include "sim/core/Fwd.h"
#include "util/HashedString.h"
#include "util/LocString.h"
#include "util/TagSet.h"
#include "util/Vect2.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

enum class GameKind : std::uint32_t
{
    Sandbox = 0,
    Campaign = 1,
    Challenge = 2,
};
inline constexpr std::array GameModeNames{"Sandbox", "Campaign", "Challenge"};

enum class PlayMode : std::int32_t
{
    Unset = -1,
    Normal = 0,
    NewGamePlus = 1,
};

/// The player at this machine.
struct sPlayerInfo
{
    void Set(std::string playerName, std::string characterType, std::int32_t userIndex)
    {
        present = true;
        name = std::move(playerName);
        character = std::move(characterType);
        user = userIndex;
    }

    bool present = false;
    std::string name;
    std::string character; ///< The item type to play as; it must be loaded before the level starts.
    std::int32_t playerNumber = 0;
    std::int32_t user = 0; ///< Also the index of the controller that rumbles.
};

/// One equip slot as the loadout leaves it.
struct sEquipSlotState
{
    cHashedString slot;
    cHashedString equipType;
    LocString displayName;
    cHashedString equipped; ///< The unlock in the slot; none when 0.
};

/// Which level to play, and how.
struct sLevelStartParams
{
    sPlayerInfo player;
    cHashedString campaign;
    cHashedString levelId;
    std::string levelName;
    std::string checkpoint; ///< Start here and not at the initial checkpoint.
    std::optional<Vect2> spawnOverride;
    cHashedString costume;
    std::shared_ptr<const QuickSave::sSnapshot> snapshot; ///< Resume from this quick save.
    GameKind kind = GameKind::Challenge;
    PlayMode playMode = PlayMode::Unset;
    cTagSet contentTags;
    cTagSet collectedSeals;               ///< The level's optional objectives that the player has completed before.
    std::set<cHashedString> unlocked;     ///< What the player's inventory starts with as unlocked,
    std::set<cHashedString> purchased;    ///< and as purchased.
    bool everythingUnlocked = false;      ///< Every unlock counts as purchased.
    std::vector<sEquipSlotState> loadout; ///< Emptied when a level load starts; applied when the game starts.
};
