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
    /// For playing the level of that folder as `character`, in a sandbox.
    sLevelStartParams MakeStartParams(const std::string& level) const;

    std::string character;                 ///< The item type of the player.
    std::vector<std::string> textureBanks; ///< Loaded at boot and kept.
    std::vector<std::string> fonts;        ///< Likewise.
    int maxTicksPerFrame = LocalGame::kDefaultMaxTicksPerFrame;
};
