#include "profile/net/LockstepController.h"
#include "profile/net/P2PController.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "support/net/CounterGame.h"
#include "support/net/LoopbackTransport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{

constexpr std::uint32_t kTicks = 600;
constexpr int kMostFrames = 2000;

std::uint32_t FixedInput(std::uint32_t player, std::uint32_t tick)
{
    return (tick * 7 + player * 13) % 256;
}

/// One machine: peer and player `id`, playing against the other one over UDP on 127.0.0.1.
struct sSide
{
    sSide(std::uint32_t id, const std::string& dumpFolder) : id(id), transport(id), controller(Settings(id), transport)
    {
        auto owned = std::make_unique<CounterGame>();
        game = owned.get();
        controller.AttachLockstep(std::make_unique<Net::LockstepController>(std::move(owned), 1, 60, dumpFolder));
        controller.SetStepBudget(3);
    }

    static Net::P2PController::Settings Settings(std::uint32_t id)
    {
        Net::P2PController::Settings settings;
        const std::uint32_t other = 1 - id;
        settings.remotePeers.push_back({.playerCount = 1, .playerIds = {other}, .peerNumber = other});
        settings.localPlayerIds[0] = id;
        settings.sendInterval = -1.0f; // every frame
        return settings;
    }

    /// Feeds the next input, two ticks a frame, and runs the frame.
    void Frame()
    {
        for (int input = 0; input < 2 && inputs < kTicks; ++input)
            controller.AppendLocalInput(id, FixedInput(id, inputs++));
        controller.SetPredictionTick(inputs);
        controller.RunFrame();
    }

    Net::LockstepController& Stepper() const { return *controller.GetLockstepController(); }
    const Net::SimSnapshot* SnapshotOf(std::uint32_t tick) const
    {
        for (const Net::SimSnapshot* snapshot : Stepper().Snapshots())
            if (snapshot->tick == tick)
                return snapshot;
        return nullptr;
    }

    std::uint32_t id;
    LoopbackTransport transport;
    Net::P2PController controller;
    CounterGame* game = nullptr;
    std::uint32_t inputs = 0;
};

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return (std::stringstream() << file.rdbuf()).str();
}

class LoopbackLockstep : public testing::Test
{
protected:
    LoopbackLockstep() { LoopbackTransport::Connect(left.transport, right.transport); }

    /// Frames until both games have stepped every tick and have nothing left to trade, or a bound is reached.
    void Play()
    {
        for (int frame = 0; frame < kMostFrames && !Settled(); ++frame)
        {
            left.Frame();
            right.Frame();
            ASSERT_TRUE(left.transport.Receive(left.controller));
            ASSERT_TRUE(right.transport.Receive(right.controller));
        }
        ASSERT_TRUE(Settled());
    }

    bool Settled() const
    {
        const auto done = [](const sSide& side) {
            const Net::ConfirmedState& confirmed = side.controller.Confirmed();
            return side.game->tick == kTicks &&
                   (confirmed.lastSyncedTick == kTicks || confirmed.desyncTick != Net::ConfirmedState::kNoDesync);
        };
        return done(left) && done(right) && ++extraFrames > 3;
    }

    TestFiles files;
    LogCapture log;
    sSide left{0, "left/log/desyncs/lockstep"};
    sSide right{1, "right/log/desyncs/lockstep"};
    mutable int extraFrames = 0;
};

TEST_F(LoopbackLockstep, BothSidesStepTheSameTicksWithTheSameInputsAndStaySynced)
{
    Play();
    ASSERT_EQ(left.game->stepInputs.size(), kTicks);
    EXPECT_EQ(left.game->stepInputs, right.game->stepInputs);
    const std::map<std::uint32_t, std::uint32_t> lastTick{{0, FixedInput(0, kTicks - 1)},
                                                          {1, FixedInput(1, kTicks - 1)}};
    EXPECT_EQ(left.game->stepInputs.back(), lastTick);
    EXPECT_EQ(left.game->total, right.game->total);

    for (const sSide* side : {&left, &right})
    {
        EXPECT_EQ(side->controller.Confirmed().lastSyncedTick, kTicks);
        EXPECT_EQ(side->controller.Confirmed().desyncTick, Net::ConfirmedState::kNoDesync);
        const Net::Peer& peer = side->controller.Peers().front();
        EXPECT_GT(peer.trimTick, 0u);
        for (const auto& [playerId, stream] : side->controller.Streams())
            EXPECT_EQ(stream.firstTick, std::min({peer.inputAcknowledgement, peer.trimTick, kTicks}))
                << "trimmed to what the peer has not yet acknowledged";
    }
    EXPECT_EQ(log.Count("desync"), 0);
}

TEST_F(LoopbackLockstep, ADesyncIsLoggedOnBothSidesAndDumpedOnce)
{
    right.game->divergesAt = 150;
    Play();

    // Each side logs its own checksum and then its peer's.
    const std::string header = "P2PController::UpdateSyncChecking -- desync at tick 180.  Checksums are as follows:";
    std::vector<std::pair<std::string, std::string>> reports;
    for (std::size_t line = 0; line + 2 < log.lines.size(); ++line)
        if (log.lines[line] == header)
            reports.emplace_back(log.lines[line + 1], log.lines[line + 2]);
    ASSERT_EQ(reports.size(), 2u) << log.Text();
    const std::string leftSum = reports[0].first.substr(std::string("\t[Local] - ").size());
    const std::string rightSum = reports[1].first.substr(std::string("\t[Local] - ").size());
    EXPECT_NE(leftSum, rightSum);
    EXPECT_EQ(reports[0].second, "\t[    1] - " + rightSum);
    EXPECT_EQ(reports[1].second, "\t[    0] - " + leftSum);

    for (const sSide* side : {&left, &right})
    {
        EXPECT_EQ(side->controller.Confirmed().desyncTick, 180);
        EXPECT_EQ(side->controller.Confirmed().lastSyncedTick, 120u) << "checking stops at the desync";
        EXPECT_EQ(side->game->tick, kTicks) << "the dump puts the game back where it was";
        EXPECT_TRUE(side->Stepper().DesyncProcessed());
    }
    EXPECT_EQ(log.Count("SimSnapshot::Dump -- dumping to 'left/log/desyncs/lockstep/180_.txt'"), 1);
    EXPECT_EQ(log.Count("SimSnapshot::Dump -- dumping to 'right/log/desyncs/lockstep/180_.txt'"), 1);

    const std::filesystem::path leftFolder = files.Root() / "left/log/desyncs/lockstep";
    const std::string dump = ReadAll(leftFolder / "180_.txt");
    EXPECT_NE(dump.find("tick = 180\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("total = "), std::string::npos);
    EXPECT_TRUE(ReadAll(leftFolder / "inputs.dat").starts_with("\r\n[0] ["));
    EXPECT_TRUE(std::filesystem::exists(files.Root() / "right/log/desyncs/lockstep/inputs.dat"));
}

} // namespace
