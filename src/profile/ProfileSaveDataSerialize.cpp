#include "profile/BuildRevision.h"
#include "profile/ProfileSaveData.h"

#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/Log.h"

#include <algorithm>
#include <string>

namespace
{

// The least bytes that one element of each container takes, so that a damaged count fails before anything is
// reserved for it.
constexpr std::size_t kResultSize = 16;
constexpr std::size_t kPairSize = 8;
constexpr std::size_t kCounterSize = 12;
constexpr std::size_t kSealLevelSize = 8;

void WriteResults(BinaryWriter& writer, const ProfileSaveData::LevelResults& results)
{
    writer.WriteCount(results.size());
    for (const auto& [level, result] : results)
    {
        writer.WriteU32(level);
        writer.WriteU32(result.bestTime);
        writer.WriteI32(result.bestScore);
        writer.WriteCount(result.pairs.size());
        for (const auto& [first, second] : result.pairs)
            writer.WriteU32(first), writer.WriteU32(second);
    }
}

void ReadResults(BinaryReader& reader, ProfileSaveData::LevelResults& results)
{
    results.clear();
    for (std::uint32_t left = reader.ReadCount(kResultSize); left > 0 && reader.Ok(); --left)
    {
        const std::uint32_t level = reader.ReadU32();
        ProfileSaveData::sLevelResult& result = results[level] = {};
        result.bestTime = reader.ReadU32();
        result.bestScore = reader.ReadI32();
        result.pairs.resize(reader.ReadCount(kPairSize));
        for (auto& [first, second] : result.pairs)
            first = reader.ReadU32(), second = reader.ReadU32();
    }
}

void WriteCounters(BinaryWriter& writer, const std::vector<ProfileSaveData::sStatCounter>& counters)
{
    writer.WriteCount(counters.size());
    for (const ProfileSaveData::sStatCounter& counter : counters)
        writer.WriteU32(counter.cset), writer.WriteU32(counter.id), writer.WriteU32(counter.count);
}

/// Sorted, with the last of a repeated key, whatever order a damaged file gives.
void ReadCounters(BinaryReader& reader, std::vector<ProfileSaveData::sStatCounter>& counters)
{
    counters.resize(reader.ReadCount(kCounterSize));
    for (ProfileSaveData::sStatCounter& counter : counters)
        counter = {reader.ReadU32(), reader.ReadU32(), reader.ReadU32()};
    std::ranges::stable_sort(counters, {}, &ProfileSaveData::sStatCounter::Key);
    const auto sameKey = [](const auto& a, const auto& b) { return a.Key() == b.Key(); };
    std::ranges::reverse(counters);
    counters.erase(std::unique(counters.begin(), counters.end(), sameKey), counters.end());
    std::ranges::reverse(counters);
}

void WriteSeals(BinaryWriter& writer, const std::map<std::uint32_t, std::vector<std::uint32_t>>& seals)
{
    writer.WriteCount(seals.size());
    for (const auto& [level, list] : seals)
    {
        writer.WriteU32(level);
        writer.WriteU32Vector(list);
    }
}

void ReadSeals(BinaryReader& reader, std::map<std::uint32_t, std::vector<std::uint32_t>>& seals)
{
    seals.clear();
    for (std::uint32_t left = reader.ReadCount(kSealLevelSize); left > 0 && reader.Ok(); --left)
    {
        const std::uint32_t level = reader.ReadU32();
        reader.ReadU32Vector(seals[level]);
    }
}

void WriteTags(BinaryWriter& writer, const cTagSet& tags)
{
    writer.WriteCount(tags.size());
    for (const cHashedString tag : tags)
        writer.WriteU32(tag.value);
}

void ReadQuickSave(BinaryReader& reader, ProfileSaveData& record)
{
    const std::uint32_t tag = reader.ReadU32();
    if (tag != ProfileSaveData::kQuickSaveTag)
        return LogInfo(LogChannel::Game, "ProfileSaveData::Deserialize -- IGNORING old version of quick save data %u",
                       tag);

    const std::string stored = reader.ReadString();
    if (reader.Failed())
        return;
    const std::string& current = GetBuildRevision();
    if (stored != current)
        return LogInfo(LogChannel::Game,
                       "ProfileSaveData::Deserialize -- IGNORING quick save data from mismatched build revision [%s] "
                       "(current revision [%s])",
                       stored.c_str(), current.c_str());

    LogInfo(LogChannel::Game,
            "ProfileSaveData::Deserialize -- loading quick save data v%u from build revision [%s] (current revision "
            "[%s])",
            tag, stored.c_str(), current.c_str());
    record.quickSaveTags.Read(reader);
    record.quickSaveCampaign = reader.ReadU32();
    record.quickSaveLevel = reader.ReadU32();
    record.quickSaveMode = reader.ReadI32();
    const auto snapshot = reader.Take(reader.ReadCount(1));
    record.quickSaveSnapshot.assign(snapshot.begin(), snapshot.end());
}

} // namespace

void ProfileSaveData::Serialize(BinaryWriter& writer) const
{
    if (everythingUnlocked)
        return writer.WriteU32(kEverythingUnlockedTag);

    writer.WriteU32(kTag);
    writer.WriteU32(honour);
    writer.WriteU32(honourTotal);
    for (const LevelResults& results : levelResults)
        WriteResults(writer, results);
    WriteCounters(writer, statCounters);
    for (const std::set<std::uint32_t>* ids : {&unlocked, &seenInShop, &purchased})
        writer.WriteU32Set(*ids);
    WriteSeals(writer, seals);
    writer.WriteU32Vector(trophiesAwarded);
    writer.WriteU32Vector(gamerPicturesAwarded);
    writer.WriteU32(lastCampaign);
    writer.WriteI32(lastWorld);
    writer.WriteU32(lastCostume);

    writer.WriteU32(kQuickSaveTag);
    writer.WriteString(GetBuildRevision());
    WriteTags(writer, quickSaveTags);
    writer.WriteU32(quickSaveCampaign);
    writer.WriteU32(quickSaveLevel);
    writer.WriteI32(quickSaveMode);
    writer.WriteByteVector(quickSaveSnapshot);
}

void ProfileSaveData::Deserialize(BinaryReader& reader)
{
    const std::uint32_t tag = reader.ReadU32();
    if (tag == kEverythingUnlockedTag)
    {
        everythingUnlocked = true;
        return;
    }
    if (tag != kTag)
        return LogInfo(LogChannel::Game, "ProfileSaveData::Deserialize -- IGNORING old version of profile data %u",
                       tag);

    honour = reader.ReadU32();
    honourTotal = reader.ReadU32();
    for (LevelResults& results : levelResults)
        ReadResults(reader, results);
    ReadCounters(reader, statCounters);
    for (std::set<std::uint32_t>* ids : {&unlocked, &seenInShop, &purchased})
        reader.ReadU32Set(*ids);
    ReadSeals(reader, seals);
    reader.ReadU32Vector(trophiesAwarded);
    reader.ReadU32Vector(gamerPicturesAwarded);
    lastCampaign = reader.ReadU32();
    lastWorld = reader.ReadI32();
    lastCostume = reader.ReadU32();
    if (reader.Ok())
        ReadQuickSave(reader, *this);
}
