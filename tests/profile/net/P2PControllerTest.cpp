#include "profile/net/NetCorePC.h"
#include "profile/net/NetworkState.h"
#include "profile/net/Packets.h"
#include "support/net/RecordingDispatcher.h"
#include "util/BinaryReader.h"

#include <gtest/gtest.h>

namespace
{

Net::P2PController::Settings OnePeer()
{
    Net::P2PController::Settings settings;
    settings.remotePeers.push_back({.playerCount = 2, .playerIds = {1, 4}, .peerNumber = 1});
    settings.sendInterval = -1.0f; // every frame
    return settings;
}

Net::Packet_P2PData SentPacket(const RecordingDispatcher& dispatcher, std::size_t index)
{
    Net::Packet_P2PData packet;
    BinaryReader reader(dispatcher.sent.at(index).bytes);
    EXPECT_TRUE(packet.Read(reader));
    return packet;
}

TEST(P2PController, ThePlatformsControllerWaitsForLocalInputsAndSendsNothing)
{
    Net::NetworkState network;
    network.core = std::make_unique<NetPC::NetCorePC>(network);
    std::vector<std::uint8_t> session(168);
    session[148] = 1; // player 0
    session[152] = 1; // one public slot
    network.requests.Push(Net::RequestCode::CreateSession, session);
    network.requests.Push(Net::RequestCode::StartGame, {});
    network.core->Update(1.0f / 60.0f);

    const Net::P2PController* controller = network.core->GetLockstep();
    ASSERT_NE(controller, nullptr);
    EXPECT_STREQ(controller->StatusText(), "TargetTick [0] SimTick [0] Prediction [+0] TDelta[0.00]\n"
                                           "Sync [0 % 60] Desync [-1]\n"
                                           "Local, Inputs [0-0]\n"
                                           "\nWaiting for local inputs (at 0)\n");
    EXPECT_EQ(controller->InputWindowStart(), 0u);
    EXPECT_EQ(controller->InputWindowEnd(), 30u);
    EXPECT_TRUE(controller->Peers().empty());
    EXPECT_EQ(controller->Streams().size(), 1u);
    EXPECT_EQ(controller->Statistics().desyncTick, -1);
    EXPECT_EQ(controller->Statistics().allInputsThroughTick, 0u);
}

TEST(P2PController, SendsEachPeerItsPlayersInputsAndShowsWhatItWaitsFor)
{
    RecordingDispatcher dispatcher(0);
    Net::P2PController controller(OnePeer(), dispatcher);
    controller.AppendLocalInput(0, 0x21);
    controller.AppendLocalInput(7, 0x99); // not a local player
    controller.SetPredictionTick(5);
    controller.RunFrame();

    ASSERT_EQ(dispatcher.sent.size(), 1u);
    EXPECT_EQ(dispatcher.sent[0].target, 1u) << "addressed to the peer's first player";
    EXPECT_EQ(dispatcher.sent[0].delivery, Net::Delivery::Unreliable);
    const Net::Packet_P2PData packet = SentPacket(dispatcher, 0);
    EXPECT_EQ(packet.sequence, 1u);
    EXPECT_EQ(packet.predictionTick, 5u);
    ASSERT_EQ(packet.streams.size(), 1u);
    EXPECT_EQ(packet.streams.at(0).inputs, std::vector<std::uint32_t>{0x21});

    EXPECT_STREQ(controller.StatusText(),
                 "TargetTick [0] SimTick [0] Prediction [+5] TDelta[0.00]\n"
                 "Sync [0 % 60] Desync [-1]\n"
                 "Local, Inputs [0-1]\n"
                 "Peer 1 '1/4', LastSent [1] LastRcv [0] InputACK: [0] crcACK: [0] Inputs [0-0] TDelta[0.00]\n"
                 "\nWaiting for inputs from peer 1/4 (at 0)\n");
}

TEST(P2PController, ReceivedDataAcknowledgesAndTrimsWhatThePeerHolds)
{
    RecordingDispatcher dispatcher(0);
    Net::P2PController controller(OnePeer(), dispatcher);
    for (std::uint32_t input = 0; input < 10; ++input)
        controller.AppendLocalInput(0, input);

    Net::Packet_P2PData received;
    received.sequence = 3;
    received.inputAcknowledgement = 6;
    received.simulationTick = 4;
    received.tickEcho = 0;
    received.checksums = {{60, 1}};
    received.streams[1] = {.firstTick = 0, .inputs = {5, 5}};
    received.streams[9] = {.firstTick = 0, .inputs = {1}}; // not the peer's player
    controller.ReceiveP2PData(1, received);
    received.sequence = 2; // late: ignored
    received.inputAcknowledgement = 0;
    controller.ReceiveP2PData(1, received);

    const Net::Peer& peer = controller.Peers().front();
    EXPECT_EQ(peer.lastReceivedSequence, 3u);
    EXPECT_EQ(peer.inputAcknowledgement, 6u);
    EXPECT_EQ(peer.echoedTick, 4u);
    EXPECT_EQ(peer.receivedChecksums, (Net::Checksums{{60, 1}}));
    EXPECT_EQ(controller.Streams().at(1).inputs, (std::vector<std::uint32_t>{5, 5}));
    EXPECT_FALSE(controller.Streams().contains(9));

    controller.UpdatePeers();
    const Net::Packet_P2PData sent = SentPacket(dispatcher, 0);
    EXPECT_EQ(sent.lastReceivedSequence, 3u);
    EXPECT_EQ(sent.inputAcknowledgement, 0u) << "player 4's stream is still empty";
    EXPECT_EQ(sent.tickEcho, 4u);
    EXPECT_EQ(sent.streams.at(0).firstTick, 6u) << "what the peer acknowledged is not sent again";
    EXPECT_EQ(sent.streams.at(0).inputs.size(), 4u);
}

TEST(P2PController, AnEventThatAwaitsUsBoundsTheInputWindow)
{
    RecordingDispatcher dispatcher(0);
    Net::P2PController controller(OnePeer(), dispatcher);
    controller.ReceiveConsensusEvent(1, Net::Packet_ConsensusEvent({.eventId = 8, .time = 12}));
    controller.UpdateInputWindow();
    EXPECT_EQ(controller.InputWindowEnd(), 12u);

    controller.BuildStatusText();
    EXPECT_NE(std::string(controller.StatusText()).find("Waiting for inputs from peer"), std::string::npos)
        << "the event is not yet at the target tick";
    controller.ReceiveConsensusEvent(1, Net::Packet_ConsensusEvent({.eventId = 9, .time = 0}));
    controller.BuildStatusText();
    EXPECT_NE(std::string(controller.StatusText()).find("\nWaiting for event 9 (status Pending for tick 0)\n"),
              std::string::npos)
        << controller.StatusText();
}

} // namespace
