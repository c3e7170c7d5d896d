#include "game/faults/CommitRun.h"
#include "game/campaignrun/CampaignRunSteps.h"
#include "game/faults/StoredProfile.h"
#include "profile/ProfileManager.h"
#include "profile/SaveFiles.h"
#include "util/FileSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace
{

using namespace CampaignRunSteps;

/// The level that the level select opens on, as the progress leaves it.
std::string OpenedLevel(CampaignRun& run)
{
    const LevelSelectScreen& select = run.PrepareLevelSelect();
    const std::int32_t chosen = select.GetSelector().GetSelectedEntry();
    return chosen >= 0 ? select.GetEntries().at(std::size_t(chosen)).filename : std::string();
}

/// The level that the level select opens on, played on copies of the player's folders up to the results, which
/// store the progress. The kill test starts this in a
/// process of its own and ends it there.
TEST(CommitRun, TheLevelPlayedToItsResultsUntilItIsKilled)
{
    const char* earlier = std::getenv(CommitRun::kFromVariable);
    if (!earlier)
        GTEST_SKIP() << "started only by the kill test, which ends it";
    CampaignRun run(earlier);
    const std::string level = OpenedLevel(run);
    const bool second = level == "countinghouse";
    const std::filesystem::path folder = Util::GetWriteFolder();
    std::printf("%s%s\n%s%s\n", CommitRun::kFolderLine, folder.c_str(), CommitRun::kLevelLine, level.c_str());
    std::fflush(stdout);
    run.ChooseLevel(level);
    run.PassTheShopAndTheLoadout();
    run.StartPlay();
    ASSERT_NO_FATAL_FAILURE(Playing(run, [&] {
        if (second)
            run.CountingHouse().PlayCarefully();
        else
            run.Foundry().PlayUnseen();
    }));
    ASSERT_TRUE(run.PlayOutTheEnd());

    // What play left unsaved is stored as the in-game screen closes; stored now, the next write is the results'.
    // The progress as play left it lets the kill test tell the old file from the new.
    ProfileManager::Instance().FlushPendingSaves(false);
    std::filesystem::copy_file(StoredProfile::PathOf(folder, SaveFiles::kSaveDataName),
                               folder / CommitRun::kBeforeName);
    std::puts(CommitRun::kCommittingLine);
    std::fflush(stdout);
    run.EndLevel();
    std::this_thread::sleep_for(std::chrono::minutes(1));
    FAIL() << "never killed";
}

} // namespace
