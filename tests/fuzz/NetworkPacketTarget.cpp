#include "FuzzTarget.h"

#include "profile/net/Packets.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"

namespace
{

Fuzz::Bytes Written(const Net::Packet& packet)
{
    BinaryWriter writer;
    packet.Write(writer);
    return writer.TakeBytes();
}

/// A packet that reads is written again, as a peer that relays it would.
template <class Packet>
void ReadAndWrite(std::span<const std::uint8_t> bytes)
{
    BinaryReader reader(bytes);
    Packet packet;
    if (packet.Read(reader))
        Written(packet);
}

} // namespace

const char* const Fuzz::kContentFiles = "";

void Fuzz::SetUp() {}

/// A data packet with checksums and streams of several peers, and consensus events with and without data.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    Net::Packet_P2PData data;
    data.sequence = 1;
    data.predictionTick = 5;
    data.simulationTick = 3;
    data.timeEcho = 0.5f;
    data.checksums = {{60, 5}, {120, 6}};
    data.streams[0] = {.firstTick = 0, .inputs = {7, 9}};
    data.streams[3] = {.firstTick = 40, .inputs = std::vector<std::uint32_t>(30, 0x1234)};
    return {Written(data), Written(Net::Packet_P2PData()),
            Written(Net::Packet_ConsensusEvent({.eventId = 1001, .time = 300, .data = Bytes(40, 9)})),
            Written(Net::Packet_ConsensusEvent({.eventId = 1003, .time = 200, .data = {}}))};
}

/// Each input is read as both kinds of packet, as a damaged or hostile peer could send either.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    ReadAndWrite<Net::Packet_P2PData>(bytes);
    ReadAndWrite<Net::Packet_ConsensusEvent>(bytes);
}
