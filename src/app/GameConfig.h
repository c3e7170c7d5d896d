#pragma once

#include "sim/core/LevelStartParams.h"

#include "session/LocalGame.h"

#include <string>
#include <vector>

/// The globals of "gameconfig.lua".
struct sGameConfig
{
    static constexpr const char* kPath = "gameconfig.lua";

    bool Load();
    /// For playing `level` as `character`.
    sLevelStartParams MakeStartParams() const;

    std::string level;                     ///< Played when the command line names none.
    std::string character;                 ///< The item type of the player.
    std::vector<std::string> textureBanks; ///< Loaded at boot and kept.
    std::vector<std::string> fonts;        ///< Likewise.
    int maxTicksPerFrame = LocalGame::kDefaultMaxTicksPerFrame;
};
