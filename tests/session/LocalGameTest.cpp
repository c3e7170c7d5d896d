#include "session/LocalGame.h"
#include "app/GameLuaLibrary.h"
#include "app/LevelLoadJob.h"
#include "input/ControllerSource.h"
#include "session/GameSimInterface.h"
#include "sim/core/AttributesManager.h"
#include "sim/core/GameItem.h"
#include "sim/core/LevelDataManager.h"
#include "sim/core/Simulation.h"
#include "sim/output/GameEvents.h"
#include "sim/output/ReplayPacket.h"
#include "support/Printers.h"
#include "support/sim/TestLevelFiles.h"
#include "util/LuaObject.h"
#include "util/StartupOptions.h"
#include "util/ThreadManager.h"
#include "util/Units.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{

constexpr const char* kLevel = R"(
    floor{ y = 0 }
    static_light{ rect = { 0, 0, 100, 100 } }
    item_type{ name = "hero", type = "player", physics = { radius = 16 } }
    checkpoint{ initial = true, Name = "roof", Next = "yard", SpawnLocation = { 0, 900 } }
    checkpoint{ Name = "yard", SpawnLocation = { 500, 16 }, triggerevent = "never" })";

/// Numbers its records in the button word.
struct CountingController : Input::ControllerSource
{
    Input::sControllerState ReadController(std::int32_t) override { return {.buttons = ++reads}; }

    std::uint16_t reads = 0;
};

class Session : public testing::Test
{
protected:
    Session()
    {
        params.player.Set("Tester", "hero", 0);
        job.emplace(params);
        ThreadManager threads;
        threads.PushJob(*job);
        threads.WaitForJob(*job);
    }

    ~Session() override { StartupOptions() = {}; }

    LocalGame& Start()
    {
        game.emplace(*job->GetLevel(), params, controller);
        game->Start();
        return *game;
    }

    Sim::cSimulation& Simulation() const { return game->GetSimulation(); }
    std::uint32_t Ticks() const { return Simulation().GetTickCount(); }
    Vect2 PlayerPosition() const { return Simulation().GetPlayerItem()->GetPosition(); }

    void RunFrames(int count, float dt = kTickSeconds)
    {
        for (int frame = 0; frame < count; ++frame)
            game->FrameStep(dt);
    }

    TestLevelFiles files{kLevel};
    sLevelStartParams params = files.StartParams();
    CountingController controller;
    std::optional<LevelLoadJob> job;
    std::optional<LocalGame> game;
};

TEST_F(Session, ASlowFrameRunsTwoTicksAndDropsTheRest)
{
    Start();
    RunFrames(1, 0.1f);
    EXPECT_EQ(Ticks(), 2u);
    EXPECT_EQ(Simulation().GetController(0).buttons, 2);
    RunFrames(1, 0.0f);
    EXPECT_EQ(Ticks(), 2u);
}

TEST_F(Session, ShortFramesAddUpAndWholeOnesNeverDrift)
{
    Start();
    RunFrames(600);
    EXPECT_EQ(Ticks(), 600u);
    RunFrames(145, 1.0f / 144);
    EXPECT_EQ(Ticks(), 660u);
}

TEST_F(Session, PausesNestAndAHaltedGameStillFillsItsPackets)
{
    const Replay::sReplayPacket* first = Start().GetCurrentPacket();
    ASSERT_TRUE(first);
    game->Pause(false);
    game->Pause(true);
    game->Pause(true);
    game->Pause(false);
    RunFrames(1);
    EXPECT_EQ(game->GetCurrentPacket(), first);

    game->Pause(false);
    game->SetHalted(true);
    game->GetSimInterface().SetFog(true, 0.5f);
    RunFrames(1);
    EXPECT_EQ(Ticks(), 0u);
    EXPECT_TRUE(game->GetCurrentPacket()->fogEnabled);

    game->SetHalted(false);
    RunFrames(1);
    EXPECT_EQ(Ticks(), 1u);
}

TEST_F(Session, ACheckpointSavesAfterItsStepAndARestoreReturnsThere)
{
    Start();
    RunFrames(60);
    ASSERT_TRUE(QuickSave::PerformQuickRestore(*game)) << "the initial checkpoint saves too";
    EXPECT_EQ(PlayerPosition(), (Vect2{0, 900}));

    int seen = 0;
    game->GetSimInterface().SetEventObserver([&](const Sim::cSimExternalEvent&) { ++seen; });
    Simulation().State().record.score = 5;
    Simulation().SendExternalEvent(Sim::cCheckPointEvent());
    EXPECT_EQ(seen, 1);
    RunFrames(1);

    Simulation().State().record.score = 6;
    Simulation().State().canQuickSave = false;
    Simulation().SendExternalEvent(Sim::cCheckPointEvent());
    RunFrames(1);
    Simulation().EndLevel(1);
    EXPECT_EQ(game->GetEndCode(), 1);

    ASSERT_TRUE(QuickSave::PerformQuickRestore(*game));
    EXPECT_EQ(Simulation().State().record.score, 5);
    EXPECT_FALSE(game->HasEnded());
}

TEST_F(Session, NoQuickSaveLeavesNothingToRestore)
{
    StartupOptions().noQuickSave = true;
    EXPECT_FALSE(QuickSave::PerformQuickRestore(Start()));
}

TEST_F(Session, TheLoadJobHoldsTheLevelAndAFailedOneHoldsNothing)
{
    const auto loadedCount = [] {
        return Sim::cLevelDataManager::Instance().LoadedCount() + Sim::cAttributesManager::Instance().LoadedCount();
    };
    EXPECT_EQ(loadedCount(), 2u);
    job.reset();
    for (const auto& [level, character] : {std::pair("nowhere", "hero"), std::pair("test", "nobody")})
    {
        params.levelName = level;
        params.player.character = character;
        EXPECT_EQ(job.emplace(params).Run(), JobResult::Failed);
        EXPECT_EQ(loadedCount(), 0u);
    }
}

TEST_F(Session, ALevelWithNowhereForThePlayerIsRefusedByItsLoadInOneLine)
{
    job.reset();
    const std::filesystem::path levels = files.Files().DataFolder() / "levels";
    std::filesystem::copy(levels / "test", levels / "bare", std::filesystem::copy_options::recursive);
    files.Files().Write("levels/bare/script.lua", "Checkpoints = { Initial = { Name = 'roof' } }");
    params.levelName = "bare";
    EXPECT_EQ(job.emplace(params).Run(), JobResult::Failed);
    EXPECT_EQ(Sim::cLevelDataManager::Instance().LoadedCount(), 0u);
    EXPECT_EQ(files.Log().Count("the initial checkpoint must give a 'SpawnLocation'"), 1) << files.Log().Text();

    params.player = {};
    EXPECT_EQ(job.emplace(params).Run(), JobResult::Ok) << "a level without players needs no place for one";
}

TEST_F(Session, DebugCommandsReachTheRunningGame)
{
    LuaLibRegistry libraries;
    libraries.Register(MakeGameLuaLibrary([this] { return game ? &Simulation() : nullptr; }));
    LuaObject console;
    ASSERT_TRUE(console.DoString("CheckLit(50, 50) NextCheckpoint() ToggleInvisibility() UnlockAll()"));
    EXPECT_TRUE(StartupOptions().invisible && StartupOptions().unlockEverything);

    Start();
    ASSERT_TRUE(console.DoString("TogglePhysicsDebug() ToggleLightingDebug() CheckLit(500, 50)"));
    EXPECT_TRUE(Simulation().GetComponent("PhysicsWorld"_hash)->IsDebugEnabled());
    EXPECT_TRUE(Simulation().GetComponent("LightManager"_hash)->IsDebugEnabled());
    EXPECT_EQ(files.Log().Count("(500.00, 50.00) is 2"), 1);

    for (const auto& [command, checkpoint] : {std::pair("NextCheckpoint()", "yard"),
                                              {"PreviousCheckpoint()", "roof"},
                                              {"NextCheckpoint() NextCheckpoint()", "roof"}})
    {
        console.DoString(command);
        EXPECT_EQ(Simulation().State().checkpoint, checkpoint);
        EXPECT_FALSE(Simulation().State().spawnPoint);
    }
}

} // namespace
