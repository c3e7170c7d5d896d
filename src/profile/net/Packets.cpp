#include "profile/net/Packets.h"

#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"

namespace Net
{
namespace
{

constexpr std::size_t kSmallestChecksumBytes = 1 + sizeof(std::uint32_t);

void WriteStream(BinaryWriter& writer, std::uint32_t playerId, const InputStream& stream)
{
    writer.WriteU32(playerId);
    writer.WriteVarint(stream.firstTick);
    writer.WriteVarint(static_cast<std::uint32_t>(stream.inputs.size()));
    writer.Write(stream.inputs.data(), stream.inputs.size() * sizeof(std::uint32_t));
}

} // namespace

void Packet_P2PData::Write(BinaryWriter& writer) const
{
    for (const std::uint32_t value :
         {sequence, lastReceivedSequence, inputAcknowledgement, predictionTick, simulationTick})
        writer.WriteVarint(value);
    writer.WriteF32(timeEcho);
    writer.WriteCount(checksums.size());
    for (const sTickChecksum& entry : checksums)
    {
        writer.WriteVarint(entry.tick);
        writer.WriteU32(entry.checksum);
    }
    writer.WriteVarint(tickEcho);
    for (const auto& [playerId, stream] : streams)
        WriteStream(writer, playerId, stream);
    writer.WriteU32(kEndOfStreams);
}

bool Packet_P2PData::Read(BinaryReader& reader)
{
    for (std::uint32_t* value :
         {&sequence, &lastReceivedSequence, &inputAcknowledgement, &predictionTick, &simulationTick})
        *value = reader.ReadVarint();
    timeEcho = reader.ReadF32();
    checksums.resize(reader.ReadCount(kSmallestChecksumBytes));
    for (sTickChecksum& entry : checksums)
    {
        entry.tick = reader.ReadVarint();
        entry.checksum = reader.ReadU32();
    }
    tickEcho = reader.ReadVarint();
    return ReadStreams(reader);
}

bool Packet_P2PData::ReadStreams(BinaryReader& reader)
{
    streams.clear();
    while (reader.Ok() && !reader.AtEnd())
    {
        const std::uint32_t playerId = reader.ReadU32();
        if (playerId == kEndOfStreams)
            return reader.Ok();
        InputStream stream;
        stream.firstTick = reader.ReadVarint();
        stream.inputs.resize(reader.CheckCount(reader.ReadVarint(), sizeof(std::uint32_t)));
        if (reader.Read(stream.inputs.data(), stream.inputs.size() * sizeof(std::uint32_t)))
            streams.insert_or_assign(playerId, std::move(stream));
    }
    return reader.Fail("the input streams have no end");
}

void Packet_ConsensusEvent::Write(BinaryWriter& writer) const
{
    writer.WriteVarint(event.eventId);
    writer.WriteVarint(event.time);
    writer.WriteVarint(static_cast<std::uint32_t>(event.data.size()));
    writer.WriteBytes(event.data);
}

bool Packet_ConsensusEvent::Read(BinaryReader& reader)
{
    event.eventId = reader.ReadVarint();
    event.time = reader.ReadVarint();
    event.data.resize(reader.CheckCount(reader.ReadVarint()));
    reader.Read(event.data.data(), event.data.size());
    return reader.Ok();
}

} // namespace Net
