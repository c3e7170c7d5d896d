#include "profile/net/LockstepController.h"
#include "profile/net/P2PController.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "support/net/CounterGame.h"
#include "support/net/RecordingDispatcher.h"
#include "util/BinaryWriter.h"
#include "util/Serializer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{

using Inputs = std::map<std::uint32_t, std::uint32_t>;

/// One local player 0, no peers, and a counter game attached.
class Lockstep : public testing::Test
{
protected:
    Lockstep() : controller({}, dispatcher)
    {
        auto owned = std::make_unique<CounterGame>();
        game = owned.get();
        controller.AttachLockstep(std::make_unique<Net::LockstepController>(std::move(owned), 0, 60));
    }

    void AddInputs(std::uint32_t count)
    {
        for (std::uint32_t index = 0; index < count; ++index)
            controller.AppendLocalInput(0, ++lastInput);
        controller.SetPredictionTick(lastInput);
    }

    Net::LockstepController& Stepper() const { return *controller.GetLockstepController(); }

    RecordingDispatcher dispatcher;
    Net::P2PController controller;
    CounterGame* game = nullptr;
    std::uint32_t lastInput = 0;
};

TEST_F(Lockstep, TheStepBudgetBoundsTheTicksOfAFrame)
{
    AddInputs(10);
    controller.SetStepBudget(0);
    controller.RunFrame();
    EXPECT_EQ(controller.Confirmed().targetTick, 10u);
    EXPECT_EQ(game->tick, 1u) << "a budget of 0 still steps one tick";
    controller.RunFrame();
    EXPECT_EQ(game->tick, 2u);

    AddInputs(1);
    controller.SetStepBudget(0xFFFFFFFF);
    controller.RunFrame();
    EXPECT_EQ(game->tick, 2u) << "no stepping at all";

    AddInputs(1);
    controller.SetStepBudget(4);
    controller.RunFrame();
    EXPECT_EQ(game->tick, 7u);
    EXPECT_EQ(controller.SimulationTick(), 7u);
    controller.RunFrame();
    EXPECT_EQ(game->tick, 12u) << "stops at the target";
    controller.RunFrame();
    EXPECT_EQ(game->tick, 12u);

    ASSERT_EQ(game->stepInputs.size(), 12u);
    EXPECT_EQ(game->stepInputs[0], (Inputs{{0, 1}}));
    EXPECT_EQ(game->stepInputs[11], (Inputs{{0, 12}}));
    EXPECT_EQ(game->beginMode, 1u);
    EXPECT_EQ(game->stepMode, 0u);
    EXPECT_EQ(game->stepRecord.enabledSystems, 0xFFFFFFD5u);
}

TEST_F(Lockstep, EveryChecksumTickIsSyncedAtOnceWithoutPeers)
{
    AddInputs(130);
    controller.SetStepBudget(200);
    controller.RunFrame();
    EXPECT_EQ(game->tick, 130u);
    EXPECT_EQ(controller.Confirmed().lastSyncedTick, 120u);
    ASSERT_EQ(Stepper().Snapshots().size(), 2u) << "taken this frame, let go at the next";
    controller.RunFrame();
    EXPECT_TRUE(controller.LocalChecksums().empty()) << "synced checksums are let go";
    ASSERT_EQ(Stepper().Snapshots().size(), 1u);
    EXPECT_EQ(Stepper().Snapshots()[0]->tick, 120u);
}

TEST(LockstepController, FeedsPlayersInIdOrderUntilAStreamLacksTheTick)
{
    auto owned = std::make_unique<CounterGame>();
    CounterGame& game = *owned;
    Net::LockstepController stepper(std::move(owned), 0, 60);
    Net::ConfirmedState confirmed;
    confirmed.streams[0] = {.firstTick = 0, .inputs = {1, 2}};
    confirmed.streams[1] = {.firstTick = 1, .inputs = {5}};
    confirmed.streams[2] = {.firstTick = 0, .inputs = {7, 8}};
    confirmed.targetTick = 2;
    confirmed.stepBudget = 5;
    confirmed.targetChanged = true;
    confirmed.events = {{.eventId = 1, .time = 1}};
    stepper.HandOver(confirmed);
    EXPECT_FALSE(confirmed.targetChanged);
    EXPECT_TRUE(confirmed.events.empty());

    stepper.CheckDesync();
    stepper.Step();
    EXPECT_EQ(game.targetChanges, 1);
    ASSERT_EQ(game.stepInputs.size(), 2u);
    EXPECT_EQ(game.stepInputs[0], (Inputs{{0, 1}})) << "player 1 has no input for tick 0, so player 2 gets none";
    EXPECT_EQ(game.stepInputs[1], (Inputs{{0, 2}, {1, 5}, {2, 8}}));
    ASSERT_EQ(game.applied.size(), 1u);
    EXPECT_EQ(game.applied[0].eventId, 1u);

    confirmed.targetTick = 3;
    confirmed.events = {{.eventId = 2, .time = 1}};
    stepper.HandOver(confirmed);
    stepper.CheckDesync();
    stepper.Step();
    EXPECT_EQ(game.targetChanges, 1);
    EXPECT_EQ(game.applied.size(), 1u) << "an event for a tick already passed is never applied";
    EXPECT_EQ(stepper.Confirmed().events.size(), 1u);
}

TEST(LockstepController, ListsEachStreamInRowsOfTwenty)
{
    Net::InputStreams streams;
    streams[3].firstTick = 10;
    for (std::uint32_t index = 0; index < 45; ++index)
        streams[3].inputs.push_back(index == 0 ? 26 : index);
    streams[5].firstTick = 7;

    const std::string listing = Net::FormatInputListing(streams);
    std::string firstRow = "\t[     0->    20)";
    for (std::uint32_t index = 0; index < 20; ++index)
        firstRow +=
            " " + (index == 0 ? std::string("1A") : (std::stringstream() << std::uppercase << std::hex << index).str());
    const std::string expectedStart = "\r\n[3] [10->55)\r\n" + firstRow + "\r\n\t[    20->    40) 14 15";
    EXPECT_EQ(listing.substr(0, expectedStart.size()), expectedStart);
    EXPECT_NE(listing.find("\t[    40->    45) 28 29 2A 2B 2C\r\n\r\n[5] [7->7)\r\n"), std::string::npos) << listing;
    EXPECT_TRUE(listing.ends_with("[5] [7->7)\r\n")) << "a stream without inputs has only its header";
}

TEST(LockstepController, AMissingSnapshotIsLoggedWithThoseHeld)
{
    const TestFiles files;
    LogCapture log;
    Net::LockstepController stepper(std::make_unique<CounterGame>(), 1, 60);
    stepper.ProcessDesync(50);
    EXPECT_EQ(log.Count("LockstepController::ProcessDesync - Attempting to generate desync meta data for tick 50"), 1);
    EXPECT_EQ(log.Count("\tCould not find snapshot for tick 50!  Have:"), 1);
    EXPECT_FALSE(std::filesystem::exists(files.Root() / Net::kDesyncFolder));
}

TEST(SimSnapshot, TheFirstDumpRestoresTheGameToNameItsFieldsAndLaterDumpsReuseThem)
{
    const TestFiles files;
    CounterGame game;
    game.tick = 240;
    game.total = 77;
    game.inputs = {{2, 9}};
    Net::SimSnapshot snapshot;
    snapshot.tick = 240;
    BinaryWriter writer;
    cSerializer serializer(writer);
    game.Serialize(serializer);
    snapshot.data = writer.TakeBytes();
    game.total = 1;

    snapshot.Dump("dumps", game);
    EXPECT_EQ(game.restores, 1);
    EXPECT_EQ(game.total, 77u) << "restored from the snapshot";
    const std::filesystem::path path = files.Root() / "dumps/240_.txt";
    std::ifstream file(path, std::ios::binary);
    const std::string text = (std::stringstream() << file.rdbuf()).str();
    EXPECT_EQ(text, "tick = 240\ntotal = 77\ninputs\n  count = 1\n  _0000\n    key = 2\n    value = 9\n");

    game.total = 5;
    snapshot.Dump("dumps", game);
    EXPECT_EQ(game.restores, 1);
    EXPECT_EQ(game.total, 5u);
}

} // namespace
