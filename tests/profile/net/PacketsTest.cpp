#include "profile/net/Packets.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

using Bytes = std::vector<std::uint8_t>;

Bytes Written(const Net::Packet& packet)
{
    BinaryWriter writer;
    packet.Write(writer);
    return writer.TakeBytes();
}

bool ReadInto(Net::Packet& packet, std::span<const std::uint8_t> bytes)
{
    BinaryReader reader(bytes);
    return packet.Read(reader);
}

Net::Packet_P2PData TwoInputs()
{
    Net::Packet_P2PData packet;
    packet.sequence = 1;
    packet.predictionTick = 5;
    packet.simulationTick = 3;
    packet.streams[0] = {.firstTick = 0, .inputs = {7, 9}};
    return packet;
}

void ExpectSame(const Net::Packet_P2PData& read, const Net::Packet_P2PData& written)
{
    EXPECT_EQ(read.sequence, written.sequence);
    EXPECT_EQ(read.lastReceivedSequence, written.lastReceivedSequence);
    EXPECT_EQ(read.inputAcknowledgement, written.inputAcknowledgement);
    EXPECT_EQ(read.predictionTick, written.predictionTick);
    EXPECT_EQ(read.simulationTick, written.simulationTick);
    EXPECT_EQ(read.timeEcho, written.timeEcho);
    EXPECT_EQ(read.checksums, written.checksums);
    EXPECT_EQ(read.tickEcho, written.tickEcho);
    EXPECT_EQ(read.streams, written.streams);
}

TEST(P2PDataPacket, HasItsWireLayoutAndReadsBack)
{
    const Net::Packet_P2PData packet = TwoInputs();
    const Bytes bytes = Written(packet);
    EXPECT_EQ(bytes,
              (Bytes{0x01, 0x00, 0x00, 0x05, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                     0x00, 0x00, 0x00, 0x02, 0x07, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}));

    Net::Packet_P2PData read;
    ASSERT_TRUE(ReadInto(read, bytes));
    ExpectSame(read, packet);

    Net::Packet_P2PData cut;
    EXPECT_FALSE(ReadInto(cut, std::span(bytes).first(31)));
}

TEST(P2PDataPacket, CarriesLargeValuesChecksumsAndSeveralStreams)
{
    Net::Packet_P2PData packet;
    packet.sequence = 0xFFFFFFFF;
    packet.lastReceivedSequence = 300;
    packet.timeEcho = -1.5f;
    packet.checksums = {{60, 0xDEADBEEF}, {120, 1}};
    packet.tickEcho = 128;
    packet.streams[4] = {.firstTick = 1000, .inputs = {}};
    packet.streams[1] = {.firstTick = 16384, .inputs = {1, 2, 3}};

    Net::Packet_P2PData read;
    ASSERT_TRUE(ReadInto(read, Written(packet)));
    ExpectSame(read, packet);

    Net::Packet_P2PData empty;
    const Bytes emptyBytes = Written(empty);
    EXPECT_EQ(emptyBytes.size(), 18u);
    EXPECT_EQ(Bytes(emptyBytes.end() - 4, emptyBytes.end()), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}))
        << "an empty stream section is the end marker alone";
}

TEST(P2PDataPacket, AStreamGivenTwiceIsReplaced)
{
    BinaryWriter writer;
    for (int field = 0; field < 5; ++field)
        writer.WriteVarint(0);
    writer.WriteF32(0.0f);
    writer.WriteU32(0);
    writer.WriteVarint(0);
    for (const std::uint32_t input : {5u, 6u})
    {
        writer.WriteU32(2);
        writer.WriteVarint(10);
        writer.WriteVarint(1);
        writer.WriteU32(input);
    }
    writer.WriteU32(Net::Packet_P2PData::kEndOfStreams);

    Net::Packet_P2PData read;
    ASSERT_TRUE(ReadInto(read, writer.Bytes()));
    EXPECT_EQ(read.streams.at(2).inputs, std::vector<std::uint32_t>{6});
}

TEST(ConsensusEventPacket, HasItsWireLayoutAndReadsBack)
{
    const Net::Packet_ConsensusEvent packet({.eventId = 1003, .time = 200, .data = {1, 2, 3}});
    const Bytes bytes = Written(packet);
    EXPECT_EQ(bytes, (Bytes{0xEB, 0x07, 0xC8, 0x01, 0x03, 0x01, 0x02, 0x03}));

    Net::Packet_ConsensusEvent read;
    ASSERT_TRUE(ReadInto(read, bytes));
    EXPECT_EQ(read.event, packet.event);
}

/// Every truncation, and random changes of a byte or two, read without harm: the reads fail, or succeed with no more
/// inputs or data than the bytes hold.
template <class Packet>
void ReadsDamagedCopiesSafely(const Bytes& whole)
{
    for (std::size_t length = 0; length < whole.size(); ++length)
    {
        Packet read;
        EXPECT_FALSE(ReadInto(read, std::span(whole).first(length))) << length << " bytes";
    }
    std::mt19937 random(7);
    for (int round = 0; round < 1000; ++round)
    {
        Bytes damaged = whole;
        for (int change = 0; change < 1 + round % 3; ++change)
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        Packet read;
        ReadInto(read, damaged);
    }
}

TEST(P2PDataPacket, DamagedPacketsReadSafely)
{
    Net::Packet_P2PData packet = TwoInputs();
    packet.checksums = {{60, 5}, {120, 6}};
    packet.streams[3] = {.firstTick = 40, .inputs = std::vector<std::uint32_t>(30, 0x1234)};
    ReadsDamagedCopiesSafely<Net::Packet_P2PData>(Written(packet));

    Net::Packet_P2PData read;
    const Bytes huge{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
    EXPECT_FALSE(ReadInto(read, huge)) << "a count beyond the bytes left";
    EXPECT_TRUE(read.streams.empty());
}

TEST(ConsensusEventPacket, DamagedPacketsReadSafely)
{
    ReadsDamagedCopiesSafely<Net::Packet_ConsensusEvent>(
        Written(Net::Packet_ConsensusEvent({.eventId = 1001, .time = 300, .data = Bytes(40, 9)})));

    Net::Packet_ConsensusEvent read;
    EXPECT_FALSE(ReadInto(read, Bytes{1, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0}));
    EXPECT_TRUE(read.event.data.empty());
}

} // namespace
