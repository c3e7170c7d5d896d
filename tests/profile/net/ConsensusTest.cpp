#include "profile/net/P2PController.h"
#include "profile/net/Packets.h"
#include "support/LogCapture.h"
#include "support/net/RecordingDispatcher.h"
#include "util/BinaryWriter.h"

#include <gtest/gtest.h>

namespace
{

using Status = Net::ConsensusManager::Status;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kEvent = 5;
constexpr const char* kNotParticipating = "\tPeerID should not be participating in event synchronization!  Ignoring.";

Net::PeerDesc OnePlayerPeer(std::uint32_t peerNumber, std::uint32_t playerId)
{
    return {.playerCount = 1, .playerIds = {playerId}, .peerNumber = peerNumber};
}

/// The local peer 0 with player 0, and one peer for each given number, whose player has the same id.
class Consensus : public testing::Test
{
protected:
    static Net::P2PController::Settings SettingsWith(std::initializer_list<std::uint32_t> peerNumbers)
    {
        Net::P2PController::Settings settings;
        for (const std::uint32_t peer : peerNumbers)
            settings.remotePeers.push_back(OnePlayerPeer(peer, peer));
        return settings;
    }

    explicit Consensus(std::initializer_list<std::uint32_t> peerNumbers = {1, 2})
        : controller(SettingsWith(peerNumbers), dispatcher)
    {
    }

    void RaiseFrom(std::uint32_t peer, std::uint32_t time, Bytes data = {}, std::uint32_t eventId = kEvent)
    {
        controller.ReceiveConsensusEvent(peer, Net::Packet_ConsensusEvent({eventId, time, std::move(data)}));
    }

    void RaiseLocally(std::uint32_t time, Bytes data = {}, std::uint32_t eventId = kEvent)
    {
        controller.QueueLocalEvent({eventId, time, std::move(data)});
        controller.RaisePendingEvents();
    }

    const Net::ConsensusManager::Event& Event(std::uint32_t eventId = kEvent) const
    {
        const Net::ConsensusManager::Event* event = controller.Consensus().Find(eventId);
        EXPECT_NE(event, nullptr);
        static const Net::ConsensusManager::Event none;
        return event ? *event : none;
    }

    RecordingDispatcher dispatcher{0};
    Net::P2PController controller;
    LogCapture log;
};

TEST_F(Consensus, TheLatestTimeWinsAndTheEventSucceedsOnceEveryPeerRaisedIt)
{
    RaiseFrom(1, 120, {1});
    EXPECT_EQ(Event().status, Status::Pending);
    EXPECT_EQ(Event().winningPeer, 1) << "the creator wins until someone proposes later";
    EXPECT_EQ(Event().pendingPeers, (std::vector<std::uint32_t>{2, 0}));

    RaiseFrom(2, 118, {2});
    EXPECT_EQ(Event().time, 120u);
    EXPECT_EQ(Event().data, Bytes{1});

    RaiseLocally(119, {0});
    EXPECT_EQ(Event().status, Status::Success);
    EXPECT_EQ(Event().time, 120u);
    EXPECT_EQ(Event().raisedPeers, (std::vector<std::uint32_t>{1, 2, 0}));
    ASSERT_EQ(dispatcher.sent.size(), 1u);
    EXPECT_EQ(dispatcher.sent[0].kind, Net::Packet::Kind::ConsensusEvent);
    EXPECT_EQ(dispatcher.sent[0].delivery, Net::Delivery::ReliableOrdered);
    EXPECT_EQ(log.Count("ConsensusManager::EvaluateEventInternal -- evaluating eventID 5"), 1);

    controller.AdvanceTarget();
    EXPECT_EQ(controller.Consensus().Find(kEvent), nullptr);
    ASSERT_EQ(controller.Confirmed().events.size(), 1u);
    EXPECT_EQ(controller.Confirmed().events[0], (Net::ConsensusEventData{kEvent, 120, {}}));
    EXPECT_EQ(log.Count("ConsensusManager::PopEvent -- popping event 5"), 1);
}

TEST_F(Consensus, EqualTimesKeepTheDataOfTheHigherPeerId)
{
    RaiseFrom(2, 100, {2});
    RaiseFrom(1, 100, {1});
    RaiseLocally(100, {0});
    EXPECT_EQ(Event().data, Bytes{2});
    EXPECT_EQ(Event().winningPeer, 2);
}

class SignedPeerIds : public Consensus
{
protected:
    SignedPeerIds() : Consensus({1, 0x80000000}) {}
};

TEST_F(SignedPeerIds, PeerIdsCompareAsSignedNumbers)
{
    RaiseFrom(0x80000000, 100, {9});
    RaiseFrom(1, 100, {1});
    EXPECT_EQ(Event().data, Bytes{1}) << "0x80000000 is the lowest id of all";
}

TEST_F(Consensus, RepeatedAndStrayRaisesAreIgnored)
{
    RaiseFrom(1, 50, {1});
    RaiseFrom(1, 60, {3});
    RaiseFrom(9, 70, {9});
    EXPECT_EQ(log.Count(kNotParticipating), 2) << log.Text();
    EXPECT_EQ(Event().time, 50u);
    EXPECT_EQ(Event().raisedPeers, std::vector<std::uint32_t>{1});

    RaiseFrom(2, 50);
    RaiseLocally(50);
    RaiseFrom(2, 80);
    EXPECT_EQ(log.Count("\teventID has invalid status Success"), 1);
    EXPECT_EQ(Event().time, 50u);
}

TEST_F(Consensus, TheEventDumpNamesWinnerPendingPeersAndData)
{
    RaiseFrom(1, 30, {1, 2, 3});
    EXPECT_EQ(log.Count("ConsensusManager::RaiseEventInternal - eventID 5 (time 30) from peerID 1"), 1);
    EXPECT_EQ(log.Count("\tConsensusManager::Event( eventID = 5, time = 30, data = 3 bytes ) status is Pending"), 1);
    EXPECT_EQ(log.Count("\t\tRaised: 1*"), 1);
    EXPECT_EQ(log.Count("\t\tPending: 2, 0"), 1);
    EXPECT_EQ(log.Count("\t\tEvent Data: 3 bytes (CRC = 1438416925)"), 1) << log.Text();
}

TEST_F(Consensus, TheNextEventIsTheEarliestAndPassesOverSuccessesOfTheSameTime)
{
    RaiseFrom(1, 10, {}, 1);
    RaiseFrom(2, 10, {}, 1);
    RaiseLocally(10, {}, 1);
    RaiseFrom(1, 10, {}, 2);
    Net::ConsensusManager::sNext next = controller.Consensus().NextEvent();
    EXPECT_EQ(next.event->eventId, 2u);
    EXPECT_EQ(next.status, Status::Pending);

    RaiseFrom(1, 4, {}, 3);
    next = controller.Consensus().NextEvent();
    EXPECT_EQ(next.event->eventId, 3u);

    controller.AdvanceTarget();
    EXPECT_TRUE(controller.Confirmed().events.empty()) << "a pending event holds back the agreed events after it";
}

TEST_F(Consensus, ALeaveEventContinuesTheStreamAndErasesThePeerOnceItsPlayerHasLeft)
{
    Net::Packet_P2PData data;
    data.sequence = 1;
    data.streams[1] = {.firstTick = 0, .inputs = {10, 11}};
    controller.ReceiveP2PData(1, data);

    BinaryWriter lastInputs;
    lastInputs.WriteVarint(1);
    lastInputs.WriteVarint(3);
    for (const std::uint32_t input : {11u, 12u, 13u})
        lastInputs.WriteU32(input);
    RaiseFrom(1, 0, lastInputs.Bytes(), Net::kFirstLeaveEvent + 1);
    RaiseFrom(2, 0, lastInputs.Bytes(), Net::kFirstLeaveEvent + 1);
    RaiseLocally(0, lastInputs.Bytes(), Net::kFirstLeaveEvent + 1);
    RaiseFrom(2, 7, {}, kEvent);

    controller.AdvanceTarget();
    EXPECT_EQ(controller.Streams().at(1).inputs, (std::vector<std::uint32_t>{10, 11, 12, 13}))
        << "only what continues the stream";
    EXPECT_EQ(controller.Peers().front().players.front().leaveTick, 0u);

    controller.UpdatePeers();
    EXPECT_EQ(log.Count("P2PController::UpdatePeers -- erasing peer 1"), 1);
    ASSERT_EQ(controller.Peers().size(), 1u);

    RaiseLocally(7);
    EXPECT_EQ(Event().status, Status::Failed) << "peer 1 no longer exists";
    EXPECT_EQ(log.Count("ConsensusManager::EvaluateEventInternal -- no PeerInfo found for peerID 1"), 1);
    controller.BuildStatusText();
    EXPECT_NE(std::string(controller.StatusText())
                  .find("\nFailed to reach consensus for event 5 (status Failed for tick 7)\n"),
              std::string::npos)
        << controller.StatusText();
}

class ManyPeers : public Consensus
{
protected:
    ManyPeers()
        : Consensus({1000000001, 1000000002, 1000000003, 1000000004, 1000000005, 1000000006, 1000000007, 1000000008,
                     1000000009, 1000000010})
    {
    }
};

TEST_F(ManyPeers, LongDumpLinesAreCutAtTheirBuffer)
{
    RaiseLocally(10);
    for (std::uint32_t peer = 1000000001; peer <= 1000000010; ++peer)
        RaiseFrom(peer, 10);
    EXPECT_EQ(Event().status, Status::Success);
    std::string lastRaised;
    for (const std::string& line : log.lines)
        if (line.starts_with("\t\tRaised: "))
            lastRaised = line;
    EXPECT_TRUE(lastRaised.starts_with("\t\tRaised: 0, 1000000001, ")) << lastRaised;
    EXPECT_EQ(lastRaised.size(), 127u) << "eleven long peer ids do not fit the line";
    for (const std::string& line : log.lines)
        EXPECT_LE(line.size(), 127u) << line;
}

TEST(InputStream, TakesOnlyInputsThatContinueItWithoutAGap)
{
    struct sCase
    {
        std::uint32_t firstTick;
        std::vector<std::uint32_t> received;
        std::vector<std::uint32_t> expected;
    };
    const sCase cases[] = {
        {0, {1, 2}, {1, 2}},          // the same ticks again
        {1, {2, 3, 4}, {1, 2, 3, 4}}, // overlapping
        {2, {3, 4}, {1, 2, 3, 4}},    // just after the end
        {3, {4, 5}, {1, 2}},          // after a gap
        {0, {}, {1, 2}},
    };
    for (const sCase& test : cases)
    {
        Net::InputStream stream{.firstTick = 0, .inputs = {1, 2}};
        stream.AppendContinuing(test.firstTick, test.received);
        EXPECT_EQ(stream.inputs, test.expected) << test.firstTick;
    }
}

} // namespace
