#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"

namespace
{
using Bytes = std::vector<std::uint8_t>;

TEST(BinaryStream, VarintsUseSevenBitGroupsLowFirst)
{
    const std::pair<std::uint32_t, Bytes> cases[] = {
        {0, {0}}, {127, {0x7F}}, {128, {0x80, 1}}, {300, {0xAC, 2}}, {0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}};
    for (const auto& [value, bytes] : cases)
    {
        BinaryWriter writer;
        writer.WriteVarint(value);
        EXPECT_EQ(writer.Bytes(), bytes);
        EXPECT_EQ(BinaryReader(bytes).ReadVarint(), value);
    }
    for (const Bytes& unfinished : {Bytes{0x81}, Bytes{0x81, 0x80, 0x80, 0x80, 0x80, 0}})
    {
        BinaryReader reader(unfinished);
        EXPECT_EQ(reader.ReadVarint(), 0u);
        EXPECT_TRUE(reader.Failed());
    }
}

TEST(BinaryStream, WhatIsWrittenReadsBack)
{
    BinaryWriter writer;
    const std::size_t later = writer.ReserveU32();
    writer.WriteColour32({0x11, 0x22, 0x33, 0x44});
    writer.WriteString("ab");
    writer.WriteStringU32("c");
    writer.WriteU32Set({9, 2});
    writer.StoreU32(later, 0x0102);
    EXPECT_EQ(writer.Bytes(), (Bytes{2, 1,   0, 0, 0x44, 0x11, 0x22, 0x33, 2, 'a', 'b', 1, 0, 0,
                                     0, 'c', 2, 0, 0,    0,    2,    0,    0, 0,   9,   0, 0, 0}));

    BinaryReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadU32(), 0x0102u);
    EXPECT_EQ(reader.ReadColour32(), (Colour32{0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(reader.ReadString(), "ab");
    EXPECT_EQ(reader.ReadStringU32(), "c");
    std::set<std::uint32_t> set{7};
    EXPECT_TRUE(reader.ReadU32Set(set));
    EXPECT_EQ(set, (std::set<std::uint32_t>{2, 9}));
    EXPECT_TRUE(reader.AtEnd());
}

TEST(BinaryStream, FailureIsStickyAndLeavesDestinationsAlone)
{
    const Bytes bytes{1, 2, 3};
    BinaryReader reader(bytes);
    std::uint32_t word = 77;
    EXPECT_FALSE(reader.Read(&word, sizeof word));
    EXPECT_EQ(word, 77u);
    EXPECT_EQ(reader.ReadU8(), 0);
    EXPECT_FALSE(reader.Seek(0));
    reader.Fail("a later complaint");
    EXPECT_STREQ(reader.FailureReason(), "unexpected end of data");
}

TEST(BinaryStream, CountsIndicesAndFloatsAreChecked)
{
    BinaryWriter writer;
    writer.WriteU32(2);
    writer.WriteF32(std::numeric_limits<float>::infinity());
    writer.WriteU32(0);

    EXPECT_EQ(BinaryReader(writer.Bytes()).ReadCount(4), 2u);
    EXPECT_EQ(BinaryReader(writer.Bytes()).ReadIndex(3), 2u);
    BinaryReader count(writer.Bytes()), index(writer.Bytes()), vector(writer.Bytes());
    EXPECT_EQ(count.ReadCount(5), 0u);
    EXPECT_EQ(index.ReadIndex(2), 0u);
    vector.ReadFiniteVect2();
    EXPECT_TRUE(count.Failed() && index.Failed() && vector.Failed());
}
} // namespace
