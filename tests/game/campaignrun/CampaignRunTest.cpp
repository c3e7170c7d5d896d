#include "game/campaignrun/CampaignRun.h"
#include "game/campaignrun/FoundryRoute.h"
#include "profile/ProfileManager.h"
#include "screens/campaign/CampaignPostGameScreen.h"
#include "session/LocalGame.h"
#include "sim/core/SimState.h"
#include "sim/core/Simulation.h"
#include "support/gpu/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using Texts = std::vector<std::string>;

/// The foundry played unseen from the campaign's level select, through the shop and the loadout, to its results.
TEST(CampaignRun, TheUnseenFoundryFromTheLevelSelectEndsOnItsResultsAndInTheProfile)
{
    CampaignRun run;
    run.ChooseLevel("foundry");
    EXPECT_EQ(run.params.campaign, "default"_hash);
    run.PassTheShopAndTheLoadout();
    EXPECT_FALSE(run.params.loadout.empty()) << "the loadout wrote its slots into the start";
    run.StartPlay();

    Pilot pilot(run.Simulation(), [&](const Input::sControllerState& record) { run.Step(record); });
    FoundryRoute route({pilot, [&](std::string_view name) -> Sim::cGameItem& { return run.Item(name); },
                        [&] { run.SkipTheCinematic(); }, [&] { return run.Game().HasEnded(); }});
    try
    {
        route.PlayUnseen();
    }
    catch (const std::exception& error)
    {
        FAIL() << error.what() << "\n" << run.Forms();
    }
    const std::int32_t score = run.Simulation().State().record.score;
    ASSERT_TRUE(run.PlayOutTheEnd()) << "the campaign screen never ended the level";
    run.EndLevel();

    EXPECT_EQ(run.levelEnd.endCode, 1u);
    EXPECT_EQ(run.levelEnd.score, score);
    EXPECT_GT(score, 0);
    CampaignPostGameScreen* results = run.Results();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(run.IsActive(*results));
    EXPECT_TRUE(run.FramesUntil([&] { return results->GetStage() == 10; }));
    EXPECT_EQ(results->GetRunningTotal(), score);
    if (const char* folder = std::getenv("VANTOREL_PICTURES"))
        run.DrawScreens().SavePng(std::string(folder) + "/results.png");
    EXPECT_EQ(results->GetResult().alarmRaised, 0u);
    EXPECT_GT(results->GetResult().undetected, 0u);

    ProfileSaveData saved;
    ASSERT_TRUE(ProfileManager::Instance().GetSaveData(saved));
    std::int32_t best = 0;
    EXPECT_TRUE(saved.GetLevelScore("foundry"_hash.value, &best, 0));
    EXPECT_EQ(best, score);
    EXPECT_TRUE(saved.HasSeal("foundry"_hash.value, "ghost"_hash.value));
    EXPECT_EQ(std::int32_t(saved.honour), results->GetResult().honour + 1) << "the run's stars, and the seal";
    EXPECT_EQ(run.Errors(), Texts());
    EXPECT_EQ(run.Missing(), Texts());
}

} // namespace
