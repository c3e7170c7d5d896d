#include "sim/game/CampaignResult.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/Serializer.h"

#include <gtest/gtest.h>

namespace
{

using Result = Sim::cCampaignGameMode::CampaignResult;

std::vector<std::uint8_t> Bytes(Result result)
{
    BinaryWriter writer;
    cSerializer serializer(writer);
    result.Serialize(serializer);
    return writer.TakeBytes();
}

TEST(CampaignResult, WritesItsFieldsInTheOrderTheResultsScreenReadsThem)
{
    Result result;
    result.trackedCounts = {{7, 3}};
    result.completionTimeMs = 0x01020304;
    result.undetected = 5;
    result.distracted = 6;
    result.alarms = 1;
    result.kills = 2;
    result.alarmRaised = 1;
    result.bonusTotal = 700;
    result.honour = -2;
    result.seals = {{0xAABBCCDD, "ab", Result::SealCompletion::Failed}};

    const std::vector<std::uint8_t> expected = {
        1,    0, 0, 0, 7,    0,    0,    0,    3,    0,    0,    0, // one tracked count: key, value
        4,    3, 2, 1, 5,    0,    0,    0,    6,    0,    0,    0,
        1,    0, 0, 0,                                                 // time, undetected, distracted, alarms
        2,    0, 0, 0, 1,                                              // kills, the alarm flag
        0xBC, 2, 0, 0, 0,    0,    0,    0,    0xFE, 0xFF, 0xFF, 0xFF, // bonus total, the further word, honour
        1,    0, 0, 0, 0xDD, 0xCC, 0xBB, 0xAA, 2,    'a',  'b',  2, // one seal: id, name as a varint length, completion
    };
    EXPECT_EQ(Bytes(result), expected);

    Result read;
    BinaryReader reader(expected);
    cSerializer serializer(reader);
    read.Serialize(serializer);
    ASSERT_TRUE(serializer.Ok());
    EXPECT_EQ(read.honour, -2);
    ASSERT_EQ(read.seals.size(), 1u);
    EXPECT_EQ(read.seals[0].name, "ab");
    EXPECT_EQ(read.seals[0].completion, Result::SealCompletion::Failed);
}

TEST(CampaignResult, TruncatedBytesFailTheRead)
{
    Result full;
    full.seals.resize(2);
    std::vector<std::uint8_t> bytes = Bytes(full);
    bytes.resize(bytes.size() - 3);
    BinaryReader reader(bytes);
    cSerializer serializer(reader);
    Result read;
    read.Serialize(serializer);
    EXPECT_FALSE(serializer.Ok());
}

} // namespace
