#pragma once

#include "game/campaignrun/CampaignRun.h"
#include "screens/campaign/CampaignPostGameScreen.h"
#include "screens/campaign/LevelSelectScreen.h"
#include "sim/core/SimState.h"
#include "sim/core/Simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

/// The steps that the campaign's tests share, with their checks.
namespace CampaignRunSteps
{

/// From the campaign's level select, through the shop and the loadout, into play.
inline void StartTheFoundry(CampaignRun& run)
{
    run.ChooseLevel("foundry");
    ASSERT_EQ(run.params.campaign, "default"_hash);
    run.PassTheShopAndTheLoadout();
    ASSERT_FALSE(run.params.loadout.empty()) << "the loadout wrote its slots into the start";
    run.StartPlay();
}

/// Catches a route's failure to say which forms were shown.
template <class Play>
inline void Playing(CampaignRun& run, Play play)
{
    try
    {
        play();
    }
    catch (const std::exception& error)
    {
        FAIL() << error.what() << "\n" << run.Forms();
    }
}

/// Through the end of play to the results, with the level's end code; their score is the level's.
inline void EndOnTheResults(CampaignRun& run, std::uint32_t endCode)
{
    const std::int32_t score = run.Simulation().State().record.score;
    ASSERT_TRUE(run.PlayOutTheEnd()) << "the campaign screen never ended the level";
    run.EndLevel();
    EXPECT_EQ(run.levelEnd.endCode, endCode);
    EXPECT_EQ(run.levelEnd.score, score);
    EXPECT_GT(score, 0);
    CampaignPostGameScreen* results = run.Results();
    ASSERT_TRUE(results && run.IsActive(*results));
}

/// A level finished on its results, counted up.
inline void FinishOnTheResults(CampaignRun& run)
{
    ASSERT_NO_FATAL_FAILURE(EndOnTheResults(run, 1u));
    CampaignPostGameScreen* results = run.Results();
    ASSERT_TRUE(run.FramesUntil([&] { return results->GetStage() == 10; }));
    EXPECT_EQ(results->GetRunningTotal(), run.levelEnd.score);
}

/// The level that ends the campaign: its results come with the credits over them, and the credits lead to the
/// title.
inline void FinishTheCampaign(CampaignRun& run)
{
    ASSERT_NO_FATAL_FAILURE(EndOnTheResults(run, sLevelEndRecord::kEndWithCredits));
    ASSERT_TRUE(run.AreTheCreditsShown()) << run.Forms();
    run.WatchTheCredits();
    EXPECT_FALSE(run.AreTheCreditsShown());
    EXPECT_FALSE(run.IsActive(*run.Results()));
    EXPECT_TRUE(run.IsTitleShown()) << run.Forms();
}

/// Whether the level select of the campaign shows the level open.
inline bool IsOpenOnTheLevelSelect(CampaignRun& run, std::string_view filename)
{
    const auto& entries = run.PrepareLevelSelect().GetEntries();
    const auto entry = std::ranges::find(entries, filename, &LevelSelectScreen::sLevelEntry::filename);
    return entry != entries.end() && !entry->locked;
}

} // namespace CampaignRunSteps
