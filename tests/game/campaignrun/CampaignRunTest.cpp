#include "game/campaignrun/CampaignRun.h"
#include "game/Playthrough.h"
#include "profile/ProfileManager.h"
#include "screens/campaign/CampaignPostGameScreen.h"
#include "screens/campaign/LevelSelectScreen.h"
#include "session/LocalGame.h"
#include "sim/core/SimState.h"
#include "sim/core/Simulation.h"
#include "sim/game/CampaignResult.h"
#include "support/gpu/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace
{

using Texts = std::vector<std::string>;
using Hashes = std::vector<std::uint64_t>;

/// From the campaign's level select, through the shop and the loadout, into play.
void StartTheFoundry(CampaignRun& run)
{
    run.ChooseLevel("foundry");
    ASSERT_EQ(run.params.campaign, "default"_hash);
    run.PassTheShopAndTheLoadout();
    ASSERT_FALSE(run.params.loadout.empty()) << "the loadout wrote its slots into the start";
    run.StartPlay();
}

void PlayUnseen(CampaignRun& run)
{
    try
    {
        run.Foundry().PlayUnseen();
    }
    catch (const std::exception& error)
    {
        FAIL() << error.what() << "\n" << run.Forms();
    }
}

using SealCompletion = Sim::cCampaignGameMode::CampaignResult::SealCompletion;

/// Catches a route's failure to say which forms were shown.
template <class Play>
void Playing(CampaignRun& run, Play play)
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

/// Through the end of play to the results, counted up; their score is the level's.
void FinishOnTheResults(CampaignRun& run)
{
    const std::int32_t score = run.Simulation().State().record.score;
    ASSERT_TRUE(run.PlayOutTheEnd()) << "the campaign screen never ended the level";
    run.EndLevel();
    EXPECT_EQ(run.levelEnd.endCode, 1u);
    EXPECT_EQ(run.levelEnd.score, score);
    EXPECT_GT(score, 0);
    CampaignPostGameScreen* results = run.Results();
    ASSERT_TRUE(results && run.IsActive(*results));
    ASSERT_TRUE(run.FramesUntil([&] { return results->GetStage() == 10; }));
    EXPECT_EQ(results->GetRunningTotal(), score);
}

/// Whether the level select of the campaign shows the level open.
bool IsOpenOnTheLevelSelect(CampaignRun& run, std::string_view filename)
{
    const auto& entries = run.PrepareLevelSelect().GetEntries();
    const auto entry = std::ranges::find(entries, filename, &LevelSelectScreen::sLevelEntry::filename);
    return entry != entries.end() && !entry->locked;
}

/// The hashes are left in the folder VANTOREL_HASHES, if that is set, to be compared with those of another build.
void KeepHashes(const Hashes& hashes, const std::string& name)
{
    if (const char* folder = std::getenv("VANTOREL_HASHES"))
    {
        std::ofstream file(std::string(folder) + "/" + name + ".txt");
        for (const std::uint64_t hash : hashes)
            file << hash << '\n';
    }
}

/// The foundry played unseen from the campaign's level select, through the shop and the loadout, to its results.
TEST(CampaignRun, TheUnseenFoundryFromTheLevelSelectEndsOnItsResultsAndInTheProfile)
{
    CampaignRun run;
    StartTheFoundry(run);
    PlayUnseen(run);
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
        StartTheFoundry(run);
        started = run.params;
        commentary = run.commentary;
        PlayUnseen(run);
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

/// The foundry with a death at the sentry's hands, and the counting house that it opens, each to its results.
TEST(CampaignRun, TheFoundryWonAfterADeathOpensTheCountingHouseWhoseResultsLeadToTheTitle)
{
    CampaignRun run;
    StartTheFoundry(run);
    FoundryRoute foundry = run.Foundry();
    Playing(run, [&] {
        foundry.SkipTheOpening();
        foundry.ReachTheTower();
        foundry.ReachTheWorkshop();
        foundry.OpenTheInnerDoor();
        foundry.RunAtTheSentryUntilKilled();
        foundry.WaitToBeRestored();
    });
    EXPECT_NEAR(run.Player().Position().x, 6720.0f, 100.0f) << "back at the workshop's checkpoint";
    EXPECT_TRUE(run.IsHudOn());
    EXPECT_FALSE(run.IsNoticePending());
    Playing(run, [&] {
        foundry.OpenTheInnerDoor();
        foundry.TakeTheSeal();
        foundry.LeaveByTheCranes();
    });
    FinishOnTheResults(run);
    const auto& foundryResult = run.Results()->GetResult();
    ASSERT_EQ(foundryResult.seals.size(), 1u);
    EXPECT_EQ(foundryResult.seals[0].completion, SealCompletion::Done);
    const std::int32_t foundryHonour = foundryResult.honour;
    EXPECT_GT(foundryHonour, 0);

    EXPECT_TRUE(IsOpenOnTheLevelSelect(run, "countinghouse"));
    ASSERT_TRUE(run.NextFromTheResults());
    EXPECT_EQ(run.params.levelName, "countinghouse");
    run.PassTheShopAndTheLoadout();
    run.StartPlay();
    Playing(run, [&] { run.CountingHouse().PlayCarefully(); });
    FinishOnTheResults(run);
    const auto& secondResult = run.Results()->GetResult();
    ASSERT_EQ(secondResult.seals.size(), 1u);
    EXPECT_EQ(secondResult.seals[0].completion, SealCompletion::Done);

    EXPECT_FALSE(run.NextFromTheResults()) << "the campaign has no third level";
    EXPECT_TRUE(run.IsTitleShown());
    ProfileSaveData saved;
    ASSERT_TRUE(ProfileManager::Instance().GetSaveData(saved));
    for (const cHashedString level : {"foundry"_hash, "countinghouse"_hash})
        EXPECT_TRUE(saved.GetLevelScore(level.value, nullptr, 0));
    EXPECT_EQ(run.Errors(), Texts());
    EXPECT_EQ(run.Missing(), Texts());
}

/// A folder of the test's own, gone at the end.
struct sKeptFolder
{
    sKeptFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "vantorel-kept-XXXXXX";
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot create " + name);
        path = name;
    }
    ~sKeptFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

/// What a second start finds of a first one that changed a binding, won both levels and bought in the shop: the
/// binding in force, the levels completed, the honour and the purchase.
TEST(CampaignRun, ASecondStartOnTheSameFoldersFindsTheProgressAndTheBindingsOfTheFirst)
{
    constexpr auto kM = Input::KeyId(16);
    sKeptFolder kept;
    ProfileSaveData first;
    {
        CampaignRun run;
        ASSERT_NE(run.KeyFor(Input::GameControl::Map), kM);
        run.RebindOnTheControlsScreen("mapBtn", kM);
        ASSERT_EQ(run.KeyFor(Input::GameControl::Map), kM);
        StartTheFoundry(run);
        PlayUnseen(run);
        FinishOnTheResults(run);
        ASSERT_TRUE(run.NextFromTheResults());
        run.PassTheShopAndTheLoadout();
        run.StartPlay();
        Playing(run, [&] { run.CountingHouse().PlayCarefully(); });
        FinishOnTheResults(run);
        // The clerk's costume, which the counting house unlocks, is the first thing that the honour can buy.
        run.ChooseLevel("countinghouse");
        run.PassTheShopAndTheLoadout("costume_clerk");
        ASSERT_TRUE(ProfileManager::Instance().GetSaveData(first));
        ASSERT_TRUE(first.purchased.contains("costume_clerk"_hash.value)) << "honour " << first.honour;
        run.KeepPlayersFolders(kept.path);
    }
    ASSERT_TRUE(std::filesystem::exists(kept.path / "users"));

    CampaignRun second(kept.path);
    EXPECT_EQ(second.KeyFor(Input::GameControl::Map), kM);
    ProfileSaveData saved;
    ASSERT_TRUE(ProfileManager::Instance().GetSaveData(saved));
    EXPECT_TRUE(saved.GetLevelScore("foundry"_hash.value, nullptr, 0));
    EXPECT_TRUE(saved.GetLevelScore("countinghouse"_hash.value, nullptr, 0));
    EXPECT_TRUE(saved.HasSeal("foundry"_hash.value, "ghost"_hash.value));
    EXPECT_TRUE(IsOpenOnTheLevelSelect(second, "countinghouse"));
    EXPECT_GT(saved.honour, 0u);
    EXPECT_EQ(saved.honour, first.honour);
    EXPECT_EQ(saved.purchased, first.purchased);
    EXPECT_EQ(saved.unlocked, first.unlocked);
    EXPECT_EQ(second.Errors(), Texts());
}

} // namespace
