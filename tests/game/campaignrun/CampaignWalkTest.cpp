#include "game/campaignrun/CampaignRunSteps.h"
#include "profile/ProfileManager.h"
#include "sim/game/CampaignResult.h"
#include "support/Process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace
{

using namespace CampaignRunSteps;
using Texts = std::vector<std::string>;
using SealCompletion = Sim::cCampaignGameMode::CampaignResult::SealCompletion;

/// The foundry with a death at the sentry's hands, and the counting house that it opens, each to its results; the
/// counting house ends the campaign, so the credits follow it.
TEST(CampaignRun, TheFoundryWonAfterADeathOpensTheCountingHouseWhoseResultsLeadToTheCreditsAndTheTitle)
{
    CampaignRun run;
    EXPECT_FALSE(IsOpenOnTheLevelSelect(run, "countinghouse")) << "before the foundry is done";
    ASSERT_NO_FATAL_FAILURE(StartTheFoundry(run));
    FoundryRoute foundry = run.Foundry();
    ASSERT_NO_FATAL_FAILURE(Playing(run, [&] {
        foundry.ReachTheInnerDoorOpen();
        foundry.RunAtTheSentryUntilKilled();
        foundry.WaitToBeRestored();
    }));
    EXPECT_NEAR(run.Player().Position().x, 7110.0f, 100.0f) << "back at the checkpoint by the inner door";
    EXPECT_TRUE(run.IsHudOn());
    EXPECT_FALSE(run.IsNoticePending());
    ASSERT_NO_FATAL_FAILURE(Playing(run, [&] {
        foundry.OpenTheInnerDoor();
        foundry.TakeTheSeal();
        foundry.LeaveByTheCranes();
    }));
    ASSERT_NO_FATAL_FAILURE(FinishOnTheResults(run));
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
    ASSERT_NO_FATAL_FAILURE(Playing(run, [&] { run.CountingHouse().PlayCarefully(); }));
    ASSERT_NO_FATAL_FAILURE(FinishTheCampaign(run));
    const auto& secondResult = run.Results()->GetResult();
    ASSERT_EQ(secondResult.seals.size(), 1u);
    EXPECT_EQ(secondResult.seals[0].completion, SealCompletion::Done);

    ProfileSaveData saved;
    ASSERT_TRUE(ProfileManager::Instance().GetSaveData(saved));
    for (const cHashedString level : {"foundry"_hash, "countinghouse"_hash})
        EXPECT_TRUE(saved.GetLevelScore(level.value, nullptr, 0));
    EXPECT_TRUE(saved.IsUnlocked("newgameplus"_hash.value)) << "as the notice after the credits says";
    EXPECT_EQ(run.Errors(), Texts());
    EXPECT_EQ(run.Missing(), Texts());
}

/// The level's score before its bonuses, as the results' first row shows it.
std::int32_t LevelScore(CampaignRun& run)
{
    return run.levelEnd.score - std::int32_t(run.Results()->GetResult().bonusTotal);
}

/// Seen by the sentry, the player goes back to the last checkpoint from the pause menu, and the run scores as a clean
/// one: the seal's 1000 and the gate's 1000. Played again, the gate's seal is the player's already and gives nothing.
TEST(CampaignRun, TheCheckpointOfThePauseMenuKeepsTheRunsScoreAndASealEarnedBeforeScoresOnce)
{
    CampaignRun run;
    ASSERT_NO_FATAL_FAILURE(StartTheFoundry(run));
    const sLevelStartParams started = run.params;
    FoundryRoute foundry = run.Foundry();
    ASSERT_NO_FATAL_FAILURE(Playing(run, [&] {
        foundry.ReachTheInnerDoorOpen();
        run.Player().Hold(Input::GameControl::Right).UntilX(7500).Release().Until([&] {
            return foundry.IsAlarmRaised();
        });
    }));
    run.RestartFromTheCheckpoint();
    ASSERT_NO_FATAL_FAILURE(Playing(run, [&] {
        run.Player().Wait(30);
        EXPECT_NEAR(run.Player().Position().x, 7110.0f, 100.0f) << "back at the checkpoint by the inner door";
        EXPECT_FALSE(foundry.IsAlarmRaised());
        foundry.OpenTheInnerDoor();
        foundry.TakeTheSeal();
        foundry.LeaveByTheCranes();
    }));
    ASSERT_NO_FATAL_FAILURE(FinishOnTheResults(run));
    EXPECT_EQ(LevelScore(run), 2000);

    run.params = started;
    run.PassTheShopAndTheLoadout();
    run.StartPlay();
    ASSERT_NO_FATAL_FAILURE(Playing(run, [&] { foundry.PlayUnseen(); }));
    ASSERT_NO_FATAL_FAILURE(FinishOnTheResults(run));
    EXPECT_EQ(LevelScore(run), 1000);
    EXPECT_EQ(run.Errors(), Texts());
}

cHashedString EquippedIn(const std::vector<sEquipSlotState>& loadout, std::string_view slot)
{
    const auto state = std::ranges::find(loadout, cHashedString(slot), &sEquipSlotState::slot);
    return state != loadout.end() ? state->equipped : cHashedString();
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

/// What the first run left, for the second start to find: the honour, then the purchases, then the unlocks.
struct sFirstRun
{
    std::uint32_t honour = 0;
    std::set<std::uint32_t> purchased;
    std::set<std::uint32_t> unlocked;
};

constexpr const char* kFirstRunFolder = "VANTOREL_FIRST_RUN";
constexpr const char* kFirstRunFile = "first-run.txt";
constexpr auto kMapKey = Input::KeyId(16); // M

void WriteFirstRun(const std::filesystem::path& folder, const ProfileSaveData& saved)
{
    std::ofstream file(folder / kFirstRunFile);
    file << saved.honour << '\n';
    for (const std::set<std::uint32_t>* ids : {&saved.purchased, &saved.unlocked})
    {
        for (const std::uint32_t id : *ids)
            file << id << ' ';
        file << '\n';
    }
}

sFirstRun ReadFirstRun(const std::filesystem::path& folder)
{
    std::ifstream file(folder / kFirstRunFile);
    sFirstRun first;
    std::string line;
    file >> first.honour;
    std::getline(file, line);
    for (std::set<std::uint32_t>* ids : {&first.purchased, &first.unlocked})
    {
        std::getline(file, line);
        std::istringstream words(line);
        for (std::uint32_t id = 0; words >> id;)
            ids->insert(id);
    }
    return first;
}

/// This test program again, given the first run's folders: the player's next start is a process of its own.
int StartTheSecondProcess(const std::filesystem::path& folder)
{
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    setenv(kFirstRunFolder, folder.c_str(), 1);
    Process second({program.string(), "--gtest_filter=CampaignRun.TheSecondStartInAProcessOfItsOwn*"});
    unsetenv(kFirstRunFolder);
    const int status = second.Wait();
    const bool ranIt = second.Output().find("[  PASSED  ] 1 test.") != std::string::npos;
    if (status != 0 || !ranIt)
        ADD_FAILURE() << second.Output();
    return ranIt ? status : -1;
}

/// A first run that changes a binding, wins both levels, buys in the shop and wears what it bought, and then a second
/// start on the same folders, in a process of its own, that finds all of it but what the loadout chose.
TEST(CampaignRun, ASecondStartOnTheSameFoldersFindsTheProgressAndTheBindingsOfTheFirstButNotItsLoadout)
{
    sKeptFolder kept;
    {
        CampaignRun run;
        ASSERT_NE(run.KeyFor(Input::GameControl::Map), kMapKey);
        run.RebindOnTheControlsScreen("mapBtn", kMapKey);
        ASSERT_EQ(run.KeyFor(Input::GameControl::Map), kMapKey);
        ASSERT_NO_FATAL_FAILURE(StartTheFoundry(run));
        ASSERT_NO_FATAL_FAILURE(Playing(run, [&] { run.Foundry().PlayUnseen(); }));
        ASSERT_NO_FATAL_FAILURE(FinishOnTheResults(run));
        ASSERT_TRUE(run.NextFromTheResults());
        run.PassTheShopAndTheLoadout();
        run.StartPlay();
        ASSERT_NO_FATAL_FAILURE(Playing(run, [&] { run.CountingHouse().PlayCarefully(); }));
        ASSERT_NO_FATAL_FAILURE(FinishTheCampaign(run));
        // The clerk's costume, which the counting house unlocks, is the first thing that the honour can buy; what is
        // left buys the noisemaker, which is worn where the loadout offers the dart first.
        run.ChooseLevel("countinghouse");
        run.PassTheShopAndTheLoadout("costume_clerk");
        run.ChooseLevel("countinghouse");
        run.PassTheShopAndTheLoadout("noisemaker", "noisemaker");
        ASSERT_EQ(EquippedIn(run.params.loadout, "slot_gadget_a"), "noisemaker"_hash);
        ProfileSaveData first;
        ASSERT_TRUE(ProfileManager::Instance().GetSaveData(first));
        for (const cHashedString bought : {"costume_clerk"_hash, "noisemaker"_hash})
            ASSERT_TRUE(first.purchased.contains(bought.value)) << "honour " << first.honour;
        run.KeepPlayersFolders(kept.path);
        WriteFirstRun(kept.path, first);
    }
    ASSERT_TRUE(std::filesystem::exists(kept.path / "users"));
    EXPECT_EQ(StartTheSecondProcess(kept.path), 0);
}

/// Started only by the test above, in a process of its own.
TEST(CampaignRun, TheSecondStartInAProcessOfItsOwnFindsWhatTheFirstLeft)
{
    const char* folder = std::getenv(kFirstRunFolder);
    if (!folder)
        GTEST_SKIP() << "the first run starts it";
    const sFirstRun first = ReadFirstRun(folder);
    CampaignRun second(folder);
    EXPECT_EQ(second.KeyFor(Input::GameControl::Map), kMapKey);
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
    // The loadout lives in the start of one level only: the next start's loadout begins afresh.
    second.ChooseLevel("countinghouse");
    second.PassTheShopAndTheLoadout();
    EXPECT_EQ(EquippedIn(second.params.loadout, "slot_gadget_a"), "dart"_hash);
    EXPECT_EQ(second.Errors(), Texts());
}

} // namespace
