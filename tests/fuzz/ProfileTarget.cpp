#include "FuzzTarget.h"

#include "profile/ProfileSaveData.h"
#include "profile/ProfileSettings.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/HashedString.h"

namespace
{

constexpr std::uint32_t kLevel = 0x1001;
constexpr std::uint32_t kCostume = 0x2001;
constexpr std::uint32_t kCampaign = 0x3001;

template <class Record>
Fuzz::Bytes Serialized(const Record& record)
{
    BinaryWriter writer;
    record.Serialize(writer);
    return writer.TakeBytes();
}

ProfileSaveData FilledSaveData()
{
    ProfileSaveData data;
    data.RecordLevelResult(0, kLevel, 61000, 900);
    data.RecordLevelResult(1, kLevel + 1, 5000, -3);
    data.levelResults[0][kLevel].pairs = {{1, 2}, {3, 4}};
    data.SetCounter(1, 2, 3);
    data.SetCounter(4, 5, 6);
    data.AddHonour(250);
    data.GrantPurchase(kCostume);
    data.unlocked = {1, 2, 3};
    data.seenInShop = {7};
    data.seals[kLevel] = {11, 12};
    data.AddTrophy(9);
    data.AddGamerPicture(10);
    data.quickSaveCampaign = kCampaign;
    data.quickSaveLevel = kLevel;
    data.quickSaveMode = 0;
    data.quickSaveTags.Add("tag"_hash);
    data.quickSaveSnapshot = {1, 2, 3, 4, 5};
    data.lastWorld = 2;
    return data;
}

ProfileSettings FilledSettings()
{
    ProfileSettings settings;
    settings.Set(ProfileSettings::kRumble, false);
    settings.musicVolume = 0.25f;
    settings.gamma = 0.75f;
    settings.contentCountSeen = 4;
    return settings;
}

/// What a record kept of the input is written again, as the game writes the player's file.
template <class Record>
void ReadAndWrite(std::span<const std::uint8_t> bytes)
{
    BinaryReader reader(bytes);
    Record record;
    record.Deserialize(reader);
    if (reader.Ok())
        Serialized(record);
}

} // namespace

const char* const Fuzz::kContentFiles = "";

void Fuzz::SetUp() {}

/// Fresh and filled records of each kind, and a profile with everything unlocked.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    ProfileSaveData unlocked;
    unlocked.everythingUnlocked = true;
    return {Serialized(ProfileSettings()), Serialized(FilledSettings()), Serialized(ProfileSaveData()),
            Serialized(FilledSaveData()), Serialized(unlocked)};
}

/// Each input is read as both records: each starts with a tag, so one of them reads it and the other stops early.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    ReadAndWrite<ProfileSettings>(bytes);
    ReadAndWrite<ProfileSaveData>(bytes);
}
