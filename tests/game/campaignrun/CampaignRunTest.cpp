#include "game/Playthrough.h"
#include "game/campaignrun/CampaignRunSteps.h"
#include "profile/ProfileManager.h"
#include "screens/campaign/CampaignPostGameScreen.h"
#include "session/LocalGame.h"
#include "sim/core/SimState.h"
#include "sim/core/Simulation.h"
#include "support/gpu/Picture.h"
#include "util/StartupOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{

using namespace CampaignRunSteps;
using Texts = std::vector<std::string>;
using Hashes = std::vector<std::uint64_t>;

/// Sound on, through the null device, or off as "nosound" has it: no project loaded, and nothing of sound a fault.
class SoundOnOrOff : public testing::TestWithParam<bool>
{
protected:
    SoundOnOrOff() { StartupOptions().noSound = GetParam(); }
    ~SoundOnOrOff() override { StartupOptions().noSound = false; }
};

INSTANTIATE_TEST_SUITE_P(CampaignRun, SoundOnOrOff, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "NoSound" : "Sound"; });

/// The foundry played unseen from the campaign's level select, through the shop and the loadout, to its results.
TEST_P(SoundOnOrOff, TheUnseenFoundryFromTheLevelSelectEndsOnItsResultsAndInTheProfile)
{
    CampaignRun run;
    ASSERT_NO_FATAL_FAILURE(StartTheFoundry(run));
    ASSERT_NO_FATAL_FAILURE(Playing(run, [&] { run.Foundry().PlayUnseen(); }));
    const std::int32_t score = run.Simulation().State().record.score;
    ASSERT_NO_FATAL_FAILURE(FinishOnTheResults(run));
    const CampaignPostGameScreen* results = run.Results();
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

/// A first start, played as a first-time player plays it: through the shop and the loadout, then by the route that
/// the hints show with each move a second late, to the results, whose honour the shop before the next level offers.
TEST(CampaignRun, TheFoundryPlayedByItsHintsWithEachMoveASecondLateEndsOnItsResults)
{
    CampaignRun run;
    ASSERT_NO_FATAL_FAILURE(StartTheFoundry(run));
    ASSERT_NO_FATAL_FAILURE(Playing(run, [&] { run.Foundry().PlayByTheHints(); }));
    ASSERT_NO_FATAL_FAILURE(FinishOnTheResults(run));
    EXPECT_EQ(run.levelEnd.endCode, 1u);
    const std::wstring honour = CampaignRun::Text(*run.Results(), "levelHonor.countTxt");
    ASSERT_TRUE(run.NextFromTheResults());
    run.PassTheShopAndTheLoadout();
    EXPECT_EQ(honour, run.shopHonour + L" / 9");
    EXPECT_EQ(run.Errors(), Texts());
}

/// The screens write into the level only through the commentary switch, the map's exploration and the reports of
/// speech, so a plain run of the same start and the same switch passes through the same states. A scroll found would
/// have the screen narrate its notice, which the plain run has no screen to do: the route finds none, and so every
/// tick, from the first to the exit, is compared.
TEST(CampaignRun, TheUnseenFoundryWithItsScreensPlaysTickForTickAsAPlainRunOfTheSameStart)
{
    sLevelStartParams started;
    bool commentary = false;
    Hashes screened;
    {
        CampaignRun run; // Only one game's files can be mounted at a time.
        ASSERT_NO_FATAL_FAILURE(StartTheFoundry(run));
        started = run.params;
        commentary = run.commentary;
        ASSERT_NO_FATAL_FAILURE(Playing(run, [&] { run.Foundry().PlayUnseen(); }));
        ASSERT_TRUE(run.Game().HasEnded());
        EXPECT_EQ(run.scrollTicks, std::vector<std::size_t>()) << "a narrated scroll ends the comparison";
        screened = run.hashes;
    }
    KeepHashes(screened, "campaign");

    Playthrough plain(started, commentary);
    plain.route.PlayUnseen();
    ASSERT_TRUE(plain.game.Game().HasEnded());
    EXPECT_EQ(plain.hashes.size(), screened.size());
    EXPECT_TRUE(plain.hashes == screened)
        << "from tick " << std::ranges::mismatch(plain.hashes, screened).in1 - plain.hashes.begin() << " of "
        << screened.size();
}

} // namespace
