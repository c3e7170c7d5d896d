#include "ProfileFixture.h"

#include "support/Corruption.h"
#include "util/BinaryWriter.h"

namespace
{

Bytes RichSaveData()
{
    ProfileSaveData record;
    record.AddHonour(12);
    record.RecordLevelResult(0, 1, 1000, 5);
    record.levelResults[0][1].pairs = {{1, 2}};
    record.RecordLevelResult(1, 2, 2000, 6);
    record.SetCounter(1, 2, 3);
    record.SetCounter(1, 3, 4);
    record.GrantPurchase(5);
    record.seenInShop = {5};
    record.seals[1] = {7, 8};
    record.trophiesAwarded = {9};
    record.gamerPicturesAwarded = {10};
    record.quickSaveMode = 0;
    record.quickSaveTags = {"a"_hash};
    record.quickSaveSnapshot = {1, 2, 3};
    BinaryWriter writer;
    record.Serialize(writer);
    return writer.TakeBytes();
}

Bytes RichSettings()
{
    ProfileSettings settings;
    settings.flags = 0x7F;
    BinaryWriter writer;
    settings.Serialize(writer);
    return writer.TakeBytes();
}

} // namespace

TEST_P(ProfileTest, DamagedSaveDataGivesAFreshRecord)
{
    ProfileManager& profiles = MakeManager();
    ExpectSurvivesCorruption(RichSaveData(), [&](std::span<const std::uint8_t> bytes) {
        profiles.GetProfile()->saveData.assign(bytes.begin(), bytes.end());
        ProfileSaveData record;
        const bool read = profiles.GetSaveData(record);
        if (!read)
        {
            EXPECT_TRUE(record.unlocked.empty() && record.honour == 0 && record.statCounters.empty());
        }
        return read && !profiles.IsSaveDataEmpty(0);
    });
}

TEST_P(ProfileTest, DamagedSettingsKeepTheirDefaults)
{
    ProfileManager& profiles = MakeManager();
    ExpectSurvivesCorruption(RichSettings(), [&](std::span<const std::uint8_t> bytes) {
        profiles.GetProfile()->settings.assign(bytes.begin(), bytes.end());
        ProfileSettings settings;
        return profiles.GetSettings(settings) && settings.flags == 0x7F;
    });
}

// The records' own damage is tried above; here the blocks around them. A block of another size fails before its
// bytes are looked at, so a few sizes stand for all of them.
TEST_P(ProfileTest, DamagedSettingsFilesLoadAsNothing)
{
    ProfileManager& profiles = MakeManager();
    const Bytes good = Block(RichSettings(), SaveFiles::kSettingsBlockSize);
    const auto load = [&](const Bytes& file) {
        Store(SaveFiles::kSettingsName, file);
        const SaveFiles::LoadResult result = profiles.LoadSettings();
        TakeMessages();
        EXPECT_EQ(profiles.GetProfile()->settings.empty(), result != SaveFiles::LoadResult::Success);
        return result;
    };
    for (const std::size_t size : {std::size_t{0}, std::size_t{3}, std::size_t{4}, std::size_t{300}, good.size() - 1})
        EXPECT_EQ(load({good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)}),
                  SaveFiles::LoadResult::Damaged);

    std::mt19937 random(3);
    for (int mutation = 0; mutation < 1000; ++mutation)
    {
        Bytes file = good;
        Bytes head(file.begin(), file.begin() + 256);
        Corruption::Mutate(head, random);
        std::ranges::copy(head, file.begin());
        Corruption::WatchAllocations();
        load(file);
        EXPECT_LE(Corruption::largestAllocation, SaveFiles::kSettingsBlockSize * 2);
        ProfileSettings settings;
        profiles.GetSettings(settings);
    }
}

TEST_P(ProfileTest, SaveDataFilesOfAnotherSizeLoadAsNothing)
{
    ProfileManager& profiles = MakeManager();
    const Bytes good = Block(RichSaveData(), SaveFiles::kSaveDataBlockSize);
    for (const std::size_t size : {std::size_t{0}, std::size_t{3}, std::size_t{4}, std::size_t{100}, good.size() - 1})
    {
        Store(SaveFiles::kSaveDataName, {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)});
        EXPECT_EQ(profiles.LoadSaveData(0), SaveFiles::LoadResult::Damaged) << size;
        EXPECT_TRUE(profiles.GetProfile()->saveData.empty());
    }
    Bytes longer = good;
    longer.push_back(0);
    Store(SaveFiles::kSaveDataName, longer);
    EXPECT_EQ(profiles.LoadSaveData(0), SaveFiles::LoadResult::Damaged);
}
