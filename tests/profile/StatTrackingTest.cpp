#include "ProfileFixture.h"

#include "profile/ProfileSaveData.h"
#include "profile/StatTrackingManager.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace
{

constexpr const char* kTracking = R"(
tracking = {
    Categories = { { id = "stealth", unlockreward = "cloak" } },
    Trackables = {
        { id = "takedowns", cset = "stats", category = "stealth", total = 3, honour = 10, unlockreward = "gloves",
          trophy = "strangler" },
        { id = "hidden", cset = "stats", category = "stealth", total = 1 },
        { id = "takedowns", cset = "stats", total = 99 },
        { id = "takedowns", cset = "other", total = 1 },
        { id = "first", cset = "alpha", honour = 5, gamerpic = 4 },
    },
}
)";

class StatTracking : public ::testing::Test
{
protected:
    StatTracking() { files.Write("tracking.lua", kTracking); }

    std::uint32_t Count(const char* cset, const char* id) const
    {
        std::uint32_t count = 0;
        saveData.GetCounter(cHashedString(cset).value, cHashedString(id).value, count);
        return count;
    }

    TestFiles files;
    ProfileSaveData saveData;
};

} // namespace

TEST_F(StatTracking, KeysAreUniqueAndSorted)
{
    const cStatTrackingManager tracking;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> keys;
    for (const cStatTrackingManager::sTrackable& trackable : tracking.GetTrackables())
        keys.emplace_back(trackable.cset.value, trackable.id.value);
    EXPECT_EQ(keys.size(), 4u) << "the second of a key is dropped";
    EXPECT_TRUE(std::ranges::is_sorted(keys));
    EXPECT_EQ(tracking.FindTrackable("stats"_hash, "takedowns"_hash)->total, 3u);
    EXPECT_NE(tracking.FindTrackable("other"_hash, "takedowns"_hash), nullptr);
}

TEST_F(StatTracking, ReachingTheTotalRewardsOnce)
{
    const cStatTrackingManager tracking;
    std::vector<cHashedString> notices, awards;
    const cStatTrackingManager::sCountCallbacks callbacks{[&](cHashedString unlock) { notices.push_back(unlock); },
                                                          [&](cHashedString trophy) { awards.push_back(trophy); }};

    std::vector<std::uint32_t> honour;
    for (int event = 0; event < 4; ++event)
    {
        EXPECT_TRUE(tracking.CountStat(saveData, "stats"_hash, "takedowns"_hash, callbacks));
        honour.push_back(saveData.honour);
    }
    EXPECT_EQ(honour, (std::vector<std::uint32_t>{0, 0, 10, 10}));
    EXPECT_EQ(Count("stats", "takedowns"), 4u);
    EXPECT_EQ(notices, (std::vector{"gloves"_hash}));
    EXPECT_EQ(awards, (std::vector{"strangler"_hash}));
    EXPECT_EQ(saveData.trophiesAwarded, (std::vector{("strangler"_hash).value}));
    EXPECT_TRUE(saveData.purchased.contains(("gloves"_hash).value));
    EXPECT_TRUE(saveData.unlocked.contains(("gloves"_hash).value));
}

TEST_F(StatTracking, ACategoryRewardWaitsForTheNextEventOnceComplete)
{
    const cStatTrackingManager tracking;
    saveData.SetCounter(("stats"_hash).value, ("takedowns"_hash).value, 3);
    saveData.SetCounter(("stats"_hash).value, ("hidden"_hash).value, 1);
    EXPECT_TRUE(tracking.IsCategoryComplete(saveData, "stealth"_hash));
    EXPECT_FALSE(tracking.IsCategoryComplete(saveData, "nothing"_hash));
    EXPECT_FALSE(saveData.IsPurchased(("cloak"_hash).value));
    tracking.CountStat(saveData, "stats"_hash, "hidden"_hash);
    EXPECT_TRUE(saveData.IsPurchased(("cloak"_hash).value));
}

TEST_F(StatTracking, ATotalOfZeroGivesNoHonourButItsRewards)
{
    const cStatTrackingManager tracking;
    tracking.CountStat(saveData, "alpha"_hash, "first"_hash);
    tracking.CountStat(saveData, "alpha"_hash, "first"_hash);
    EXPECT_EQ(saveData.gamerPicturesAwarded, (std::vector<std::uint32_t>{4}));
    EXPECT_FALSE(tracking.CountStat(saveData, "stats"_hash, "unknown"_hash));
    EXPECT_EQ(saveData.honour, 0u);
    EXPECT_EQ(saveData.statCounters.size(), 1u);
}

TEST_P(ProfileTest, ACountedStatWaitsForTheNextFlush)
{
    files.Write("tracking.lua", kTracking);
    const cStatTrackingManager tracking;
    ProfileManager& profiles = MakeManager();
    profiles.EnableStorage(0);
    ASSERT_EQ(profiles.LoadSaveData(0), SaveFiles::LoadResult::Missing);
    profiles.DiscardSaveData(0);

    EXPECT_TRUE(CountTrackedStat(profiles, 0, "stats"_hash, "hidden"_hash));
    EXPECT_FALSE(CountTrackedStat(profiles, 0, "stats"_hash, "unknown"_hash));
    EXPECT_TRUE(profiles.IsPending(0));
    EXPECT_FALSE(std::filesystem::exists(HostPath(SaveFiles::kSaveDataName)));
    profiles.FlushPendingSaves(false);
    EXPECT_TRUE(std::filesystem::exists(HostPath(SaveFiles::kSaveDataName)));
    ProfileSaveData record;
    ASSERT_TRUE(profiles.GetSaveData(record));
    std::uint32_t count = 0;
    EXPECT_TRUE(record.GetCounter(("stats"_hash).value, ("hidden"_hash).value, count));
    EXPECT_EQ(count, 1u);
}
