#include "profile/content/TipManager.h"

#include "sim/core/LevelStartParams.h"
#include "util/BinaryReader.h"
#include "util/FileSystem.h"
#include "util/Log.h"

#include <algorithm>
#include <random>

namespace
{

constexpr const char* kTipsFile = "tips.dat";
constexpr std::size_t kGroupHeaderSize = 8;
constexpr std::size_t kLeastTipSize = 1;

/// The tips' own generator, seeded once, so that the simulation's is never drawn from.
std::mt19937& TipShuffler()
{
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

bool ReadGroup(BinaryReader& reader, std::vector<std::unique_ptr<TipManager::TipGroup>>& groups)
{
    const cHashedString key{reader.ReadU32()};
    const std::uint32_t count = reader.ReadCount(kLeastTipSize);
    if (reader.Failed())
        return false;
    auto group = std::ranges::find(groups, key, [](const auto& g) { return g->key; });
    if (group == groups.end())
        group = groups.insert(groups.end(), std::make_unique<TipManager::TipGroup>(TipManager::TipGroup{key, {}}));
    for (std::uint32_t i = 0; i < count && reader.Ok(); ++i)
        if (LocString tip = LocString::Read(reader); reader.Ok())
            (*group)->tips.push_back(std::move(tip));
    return reader.Ok();
}

} // namespace

void TipManager::Load()
{
    const Util::FileData file = Util::LoadFile(kTipsFile);
    if (!file)
        return;
    BinaryReader reader(file.Bytes());
    const std::uint32_t version = reader.ReadU32();
    if (reader.Ok() && version != kVersion)
        return LogInfo(LogChannel::Game, "Unexpected tip data: version %d (expected %d)", static_cast<int>(version),
                       static_cast<int>(kVersion));

    const auto count = static_cast<std::int32_t>(reader.CheckCount(reader.ReadU32(), kGroupHeaderSize));
    for (std::int32_t read = 0; read < count && ReadGroup(reader, groups); ++read)
    {
    }
    if (reader.Failed())
    {
        LogError(LogChannel::Game, "TipManager::Load -- '%s' is damaged: %s", kTipsFile, reader.FailureReason());
        groups.clear();
    }
}

LocString TipManager::GetTip(std::uint32_t modeIndex, cHashedString key)
{
    if (modeIndex != cachedMode || key != cachedKey)
        RebuildPool(modeIndex, key);
    if (pool.empty())
        return {};
    cursor = (cursor + 1) % static_cast<std::uint32_t>(pool.size());
    return *pool[cursor];
}

void TipManager::RebuildPool(std::uint32_t modeIndex, cHashedString key)
{
    cachedMode = modeIndex;
    cachedKey = key;
    cursor = 0;
    pool.clear();
    // A mode beyond the table of names has no group of its own.
    const cHashedString modeKey =
        modeIndex < GameModeNames.size() ? cHashedString(GameModeNames[modeIndex]) : cHashedString();
    for (const auto& group : groups)
        if ((modeKey && group->key == modeKey) || group->key == key)
            for (const LocString& tip : group->tips)
                pool.push_back(&tip);
    std::ranges::shuffle(pool, TipShuffler());
}
