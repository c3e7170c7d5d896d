#include "profile/CampaignManager.h"
#include "profile/ProfileManager.h"
#include "profile/StatTrackingManager.h"
#include "profile/UnlocksManager.h"
#include "profile/content/CommentaryManager.h"
#include "profile/content/TipManager.h"
#include "support/Folders.h"
#include "support/TestFiles.h"
#include "util/AppMessageBus.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace
{

/// N of everything that grows with play; 4,000 make about 256 KB.
ProfileSaveData MakeProgress(std::uint32_t n)
{
    ProfileSaveData record;
    for (std::uint32_t i = 0; i < n; ++i)
    {
        record.RecordLevelResult(0, i, 1000 + i, static_cast<std::int32_t>(i));
        record.RecordLevelResult(1, i, 2000 + i, static_cast<std::int32_t>(i));
        record.SetCounter(i % 7, i, i);
        record.unlocked.insert(i * 3);
        record.purchased.insert(i * 5);
        record.seals[i] = {i};
    }
    return record;
}

/// The round trip of every change of progress: read the record from the profile, and store it back.
void GetAndSetSaveData(benchmark::State& state)
{
    AppMessageBus bus;
    ProfileManager profiles(bus);
    profiles.SetSaveData(0, MakeProgress(static_cast<std::uint32_t>(state.range(0))), false);
    state.counters["bytes"] = static_cast<double>(profiles.GetProfile()->saveData.size());
    for (auto _ : state)
    {
        ProfileSaveData record;
        profiles.GetSaveData(record);
        profiles.SetSaveData(0, record, false);
    }
}

/// What the boot reads of the shipped content's catalogues.
void ReadCatalogues(benchmark::State& state)
{
    const TestFiles files;
    std::filesystem::remove_all(files.DataFolder());
    std::filesystem::create_directory_symlink(BuiltDataFolder(), files.DataFolder());
    for (auto _ : state)
    {
        const cStatTrackingManager statTracking;
        const CampaignManager campaigns;
        TipManager tips;
        tips.Load();
        const UnlocksManager unlocks;
        const CommentaryManager commentary;
        benchmark::DoNotOptimize(campaigns.GetLevels().data());
    }
}

} // namespace

BENCHMARK(GetAndSetSaveData)->Name("profile/save_data")->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadCatalogues)->Name("profile/catalogues")->Unit(benchmark::kMillisecond);
