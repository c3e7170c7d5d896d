#include "platform/services/Board.h"
#include "platform/services/Store.h"
#include "platform/services/StoreFiles.h"
#include "platform/services/UserStats.h"
#include "profile/CampaignManager.h"
#include "profile/StatTrackingManager.h"
#include "profile/UnlocksManager.h"
#include "profile/content/CommentaryManager.h"
#include "profile/content/GameContentManager.h"
#include "profile/online/Leaderboards.h"
#include "profile/online/OnlineStatsManager.h"
#include "profile/online/TrophyManager.h"
#include "sim/core/AttributesManager.h"
#include "support/TestFiles.h"
#include "util/AppMessageBus.h"
#include "util/FileSystem.h"
#include "util/LocalizationManager.h"
#include "util/LuaLibRegistry.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

namespace
{

constexpr std::string_view kBoard = "bench_board";

void SeedBoard(int rows)
{
    Services::cBoard board;
    for (int i = 0; i < rows; ++i)
        board.Add({static_cast<Services::UserId>(1000 + i), (rows - i) * 10, {i}});
    Services::StoreFiles::Write(Services::kBoardsService, Services::BoardFileName(kBoard), board.Write());
}

void CountRows(void* rows, const OnlineStats::TaskResult& result)
{
    const auto& read = static_cast<const OnlineStats::GetRankingsTaskResult&>(result);
    *static_cast<std::size_t*>(rows) += read.rows ? read.rows->size() : 0;
}

/// From submission to answer, with every reply delivered at once.
void ReadHundredRows(benchmark::State& state)
{
    const TestFiles files;
    Services::OpenStore();
    SeedBoard(10'000);
    {
        Services::cUserStats stats;
        OnlineStats::OnlineStatsManager service;
        OnlineStats::GetRankingsTaskDescription read;
        OnlineStats::CopyText(read.board, kBoard);
        read.start = 5'000;
        read.count = 100;
        std::size_t rows = 0;
        read.callback = {&rows, &CountRows};
        for (auto _ : state)
        {
            const std::size_t before = rows;
            read.Submit();
            while (rows == before)
                Services::RunCallbacks();
        }
        state.counters["rows"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
    }
    Services::CloseStore();
}

std::string PackageManifest(int entries)
{
    std::string lua = "Manifest = { id = 'bench', Levels = {}, Unlocks = {}, Trackables = {},"
                      " Commentary = { Commentaries = {} } }\nlocal m = Manifest\n";
    lua += "for i = 1, " + std::to_string(entries) +
           " do\n"
           "  m.Levels[i] = { id = 'level' .. i, world = 0, level = i, filename = 'level' .. i }\n"
           "  m.Unlocks[i] = { id = 'unlock' .. i, category = 'tools', cost = i }\n"
           "  m.Trackables[i] = { id = 'stat' .. i, cset = 'stats', total = 3 }\n"
           "  m.Commentary.Commentaries[i] = { id = 'talk' .. i, level = 'level' .. i }\n"
           "end\n";
    return lua;
}

void Send(AppMessageBus& bus, MessageType type)
{
    sMessage message(type);
    message.text = "bench";
    bus.Post(std::move(message));
    bus.Dispatch();
}

/// Loading and unloading a package of 100 levels, unlocks, trackables and commentaries.
void LoadAndUnloadPackage(benchmark::State& state)
{
    const TestFiles files;
    const std::filesystem::path folder = files.Root() / "dlc" / "bench";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "package.lua") << PackageManifest(100);
    Util::MountFS("/dlc", (files.Root() / "dlc").string());

    const LuaLibRegistry luaLibraries;
    const Localizer::LocalizationManager localization;
    const cStatTrackingManager tracking;
    const CampaignManager campaigns;
    const UnlocksManager unlocks;
    const CommentaryManager commentary;
    const Sim::cAttributesManager attributes;
    const TrophyManager trophies;
    AppMessageBus bus;
    DLC::GameContentManager content(bus);
    std::size_t added = 0;
    for (auto _ : state)
    {
        Send(bus, MessageType::MountPackage);
        added = campaigns.GetLevels().size() + unlocks.GetUnlocks().size() + tracking.GetTrackables().size() +
                commentary.GetCommentaries().size();
        Send(bus, MessageType::UnmountPackage);
    }
    state.counters["entries"] = static_cast<double>(added);
    Leaderboards::Clear();
}

} // namespace

BENCHMARK(ReadHundredRows)->Name("online/read")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadAndUnloadPackage)->Name("online/package")->Unit(benchmark::kMillisecond);
