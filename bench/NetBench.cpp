#include "profile/net/NetCorePC.h"
#include "profile/net/NetworkState.h"
#include "profile/net/Packets.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr std::uint32_t kPlayers = 4;

/// Writes and reads back a packet of four players' streams holding `range(0)` inputs in all.
void P2PPacket(benchmark::State& state)
{
    Net::Packet_P2PData packet;
    packet.sequence = 1200;
    packet.predictionTick = 400;
    packet.simulationTick = 390;
    packet.checksums = {{360, 0x1234ABCD}};
    const auto each = static_cast<std::uint32_t>(state.range(0)) / kPlayers;
    for (std::uint32_t player = 0; player < kPlayers; ++player)
        packet.streams[player] = {.firstTick = 300, .inputs = std::vector<std::uint32_t>(each, 0x00FF00FF + player)};

    BinaryWriter writer;
    Net::Packet_P2PData read;
    for (auto _ : state)
    {
        writer.Clear();
        packet.Write(writer);
        BinaryReader reader(writer.Bytes());
        benchmark::DoNotOptimize(read.Read(reader));
    }
}

/// A game of one local player and three peers that send nothing: the frame steps and the status text.
void Frame(benchmark::State& state)
{
    Net::P2PController::Settings settings;
    for (std::uint32_t peer = 1; peer <= 3; ++peer)
        settings.remotePeers.push_back({.playerCount = 1, .playerIds = {peer}, .peerNumber = peer});
    Net::NetworkState network;
    network.core = std::make_unique<NetPC::NetCorePC>(network, settings);
    std::vector<std::uint8_t> session(168);
    session[148] = 0b1111; // players 0 to 3
    session[152] = 4;      // public slots
    network.requests.Push(Net::RequestCode::CreateSession, session);
    network.requests.Push(Net::RequestCode::StartGame, {});
    network.core->Update(1.0f / 60.0f);

    for (auto _ : state)
        network.core->Update(1.0f / 60.0f);
    benchmark::DoNotOptimize(network.core->GetLockstep()->StatusText());
}

} // namespace

BENCHMARK(P2PPacket)->Name("net/p2p_packet")->Arg(60)->Arg(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame)->Name("net/frame")->Unit(benchmark::kMicrosecond);
