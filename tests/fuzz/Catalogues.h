#pragma once

#include "profile/CampaignManager.h"
#include "profile/StatTrackingManager.h"
#include "profile/UnlocksManager.h"
#include "profile/content/CommentaryManager.h"
#include "profile/online/Leaderboards.h"
#include "profile/online/TrophyManager.h"
#include "sim/core/AttributesManager.h"
#include "util/LocalizationManager.h"

namespace Fuzz
{

/// The game's catalogues, each read from its file as the game starts, in the game's order; packages merge into them.
struct sCatalogues
{
    sCatalogues()
    {
        trophies.Load();
        Leaderboards::Load();
    }
    ~sCatalogues() { Leaderboards::Clear(); }
    sCatalogues(const sCatalogues&) = delete;
    sCatalogues& operator=(const sCatalogues&) = delete;

    Localizer::LocalizationManager localization;
    cStatTrackingManager tracking;
    CampaignManager campaigns;
    UnlocksManager unlocks;
    CommentaryManager commentary;
    Sim::cAttributesManager attributes;
    TrophyManager trophies;
};

} // namespace Fuzz
