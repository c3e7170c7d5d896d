#include "ProfileFixture.h"

#include "profile/BuildRevision.h"
#include "support/LogCapture.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"

#include <string>

namespace
{

constexpr std::string_view kRevision = "Jan  1 2027 09:30:00";

Bytes Serialized(const ProfileSaveData& record)
{
    BinaryWriter writer;
    record.Serialize(writer);
    return writer.TakeBytes();
}

/// Fails the test when the bytes do not read whole.
ProfileSaveData Read(const Bytes& bytes)
{
    BinaryReader reader(bytes);
    ProfileSaveData record;
    record.Deserialize(reader);
    EXPECT_TRUE(reader.Ok());
    return record;
}

class SaveData : public ::testing::Test
{
protected:
    SaveData() { SetBuildRevision(kRevision); }
    ~SaveData() override { SetBuildRevision({}); }
};

} // namespace

TEST_F(SaveData, FreshRecordIs105Bytes)
{
    Bytes expected{0x39, 0x31, 0x30, 0x56};
    expected.resize(expected.size() + 48);
    expected.insert(expected.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0x34, 0x31, 0x30, 0x56, 20});
    expected.insert(expected.end(), kRevision.begin(), kRevision.end());
    expected.resize(expected.size() + 12);
    expected.insert(expected.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});
    EXPECT_EQ(Serialized(ProfileSaveData()), expected);
}

TEST_F(SaveData, EverythingWritesBackAndReadsBackTheSame)
{
    ProfileSaveData record;
    record.AddHonour(7);
    record.RecordLevelResult(0, 0x2CFE7A29, 61000, 900);
    record.RecordLevelResult(1, 5, 42, -3);
    record.levelResults[0][0x2CFE7A29].pairs = {{1, 2}};
    record.SetCounter(2, 1, 4);
    record.SetCounter(1, 9, 1);
    record.GrantPurchase(77);
    record.seenInShop = {77, 78};
    record.seals[0x2CFE7A29] = {3, 1};
    record.trophiesAwarded = {11};
    record.gamerPicturesAwarded = {12};
    record.lastCampaign = 0x5393AC01;
    record.lastWorld = 0;
    record.lastCostume = 13;
    record.quickSaveCampaign = 0x5393AC01;
    record.quickSaveLevel = 0x2CFE7A29;
    record.quickSaveMode = 0;
    record.quickSaveTags = {"a"_hash};
    record.quickSaveSnapshot = {9, 8, 7};

    const Bytes bytes = Serialized(record);
    EXPECT_EQ(Serialized(Read(bytes)), bytes);
    const ProfileSaveData read = Read(bytes);
    EXPECT_EQ(read.quickSaveSnapshot, record.quickSaveSnapshot);
    EXPECT_EQ(read.seals, record.seals);
    EXPECT_EQ(read.levelResults[1].at(5).bestScore, -3);
}

TEST_F(SaveData, EverythingUnlockedProfileAnswersYesAndStaysFourBytes)
{
    ProfileSaveData record = Read({0x39, 0x39, 0x39, 0x56});
    std::int32_t score = 55;
    EXPECT_TRUE(record.IsUnlocked(1));
    EXPECT_TRUE(record.IsPurchased(1));
    EXPECT_TRUE(record.HasSeal(1, 2));
    EXPECT_TRUE(record.GetLevelScore(1, &score, 0));
    EXPECT_EQ(score, 55);
    EXPECT_FALSE(record.AddTrophy(3));
    EXPECT_FALSE(record.AddGamerPicture(3));

    record.AddHonour(100);
    record.GrantPurchase(4);
    EXPECT_EQ(Serialized(record), (Bytes{0x39, 0x39, 0x39, 0x56}));
}

TEST_F(SaveData, SealsIgnoreTheDebugSwitchThatUnlocksEverything)
{
    StartupOptions().unlockEverything = true;
    const ProfileSaveData record;
    EXPECT_TRUE(record.IsUnlocked(1));
    EXPECT_TRUE(record.GetLevelScore(1, nullptr, 0));
    EXPECT_FALSE(record.HasSeal(1, 2));
    StartupOptions().unlockEverything = false;
}

TEST_F(SaveData, LevelResultsKeepTheBestTimeAndScoreApart)
{
    ProfileSaveData record;
    EXPECT_TRUE(record.RecordLevelResult(0, 1, ProfileSaveData::kNoTime, 10));
    EXPECT_FALSE(record.GetLevelScore(1, nullptr, 0)) << "a result without a time is no result";

    EXPECT_TRUE(record.RecordLevelResult(7, 2, 1000, 10)) << "any mode but 1 is the normal game's";
    EXPECT_TRUE(record.RecordLevelResult(0, 2, 2000, 20));
    EXPECT_EQ(record.levelResults[0].at(2).bestTime, 1000u);
    EXPECT_EQ(record.levelResults[0].at(2).bestScore, 20);
    EXPECT_FALSE(record.RecordLevelResult(0, 2, 1000, 20));
    std::int32_t score = 0;
    EXPECT_FALSE(record.GetLevelScore(2, &score, 1));
    EXPECT_TRUE(record.GetLevelScore(2, &score, 0));
    EXPECT_EQ(score, 20);
}

TEST_F(SaveData, HonourNeverFallsBelowZeroAndOnlyGainsCount)
{
    ProfileSaveData record;
    record.AddHonour(20);
    record.AddHonour(-50);
    EXPECT_EQ(record.honour, 0u);
    EXPECT_EQ(record.honourTotal, 20u);
}

TEST_F(SaveData, CountersAreFoundByTheirWholeKey)
{
    ProfileSaveData record;
    record.SetCounter(2, 1, 5);
    record.SetCounter(1, 3, 6);
    record.SetCounter(2, 1, 7);
    ASSERT_EQ(record.statCounters.size(), 2u);
    EXPECT_EQ(record.statCounters[0].cset, 1u);
    std::uint32_t count = 99;
    EXPECT_FALSE(record.GetCounter(2, 2, count));
    EXPECT_EQ(count, 99u);
    EXPECT_TRUE(record.GetCounter(2, 1, count));
    EXPECT_EQ(count, 7u);
}

TEST_F(SaveData, DamagedCountersAreSortedKeepingTheLastOfAKey)
{
    ProfileSaveData record;
    record.statCounters = {{5, 1, 1}, {2, 2, 2}, {5, 1, 3}, {1, 9, 4}};
    ProfileSaveData read = Read(Serialized(record));
    ASSERT_EQ(read.statCounters.size(), 3u);
    std::uint32_t count = 0;
    EXPECT_TRUE(read.GetCounter(5, 1, count));
    EXPECT_EQ(count, 3u);
    read.SetCounter(5, 1, 8);
    EXPECT_EQ(read.statCounters.size(), 3u) << "no twin";
    EXPECT_TRUE(read.GetCounter(1, 9, count));
}

TEST_F(SaveData, AnotherBuildKeepsTheProgressButNotTheQuickSave)
{
    ProfileSaveData record;
    record.honour = 500;
    record.quickSaveMode = 0;
    record.quickSaveSnapshot = {1};
    SetBuildRevision("Jan  1 2020 00:00:00");
    const Bytes bytes = Serialized(record);
    SetBuildRevision(kRevision);

    const LogCapture log;
    const ProfileSaveData read = Read(bytes);
    EXPECT_EQ(read.honour, 500u);
    EXPECT_FALSE(read.HasQuickSave());
    EXPECT_TRUE(read.quickSaveSnapshot.empty());
    EXPECT_EQ(log.Count("ProfileSaveData::Deserialize -- IGNORING quick save data from mismatched build revision "
                        "[Jan  1 2020 00:00:00] (current revision [Jan  1 2027 09:30:00])"),
              1)
        << log.Text();
}

TEST_F(SaveData, OtherTagsAreReadAsDefaults)
{
    const LogCapture log;
    const ProfileSaveData read = Read({0x38, 0x31, 0x30, 0x56, 1, 2, 3});
    EXPECT_EQ(read.honour, 0u);
    EXPECT_EQ(log.Count("IGNORING old version of profile data 1445998904"), 1) << log.Text();
}

TEST_F(SaveData, AQuickSaveResumesOnlyTheSameStart)
{
    ProfileSaveData record;
    record.quickSaveCampaign = 1;
    record.quickSaveLevel = 2;
    record.quickSaveMode = 0;
    record.quickSaveTags = {"a"_hash};
    EXPECT_FALSE(record.CanResume(1, 2, 0, {"a"_hash})) << "without a snapshot";
    record.quickSaveSnapshot = {1};
    EXPECT_TRUE(record.CanResume(1, 2, 0, {"a"_hash}));
    EXPECT_FALSE(record.CanResume(1, 2, 0, {"a"_hash, "b"_hash}));
    EXPECT_FALSE(record.CanResume(1, 2, 1, {"a"_hash}));
    record.ClearQuickSave();
    EXPECT_FALSE(record.HasQuickSave());
}
