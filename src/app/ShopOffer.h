#pragma once

#include "sim/core/LevelStartParams.h"
#include "util/TagSet.h"

/// The shop comes before a level unless it is a restart, or the level's tags rule it out: "no_loadout" always,
/// "no_loadout_if_uncomplete_on_normal" once the level is complete on normal, "no_loadout_if_normal" when the game is
/// not on normal.
bool OffersShopBefore(const cTagSet& levelTags, bool isRestart, bool completeOnNormal, PlayMode playMode);
