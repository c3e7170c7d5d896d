#include "profile/ProfileSaveData.h"

#include "util/StartupOptions.h"

#include <algorithm>

namespace
{

bool EverythingUnlocked(const ProfileSaveData& record)
{
    return record.everythingUnlocked || StartupOptions().unlockEverything;
}

bool AppendOnce(std::vector<std::uint32_t>& list, std::uint32_t value)
{
    if (std::ranges::find(list, value) != list.end())
        return false;
    list.push_back(value);
    return true;
}

auto FindCounter(auto& counters, std::uint32_t cset, std::uint32_t id)
{
    return std::ranges::lower_bound(counters, std::pair{cset, id}, {}, &ProfileSaveData::sStatCounter::Key);
}

} // namespace

bool ProfileSaveData::GetLevelScore(std::uint32_t levelId, std::int32_t* score, std::int32_t mode) const
{
    const LevelResults& results = levelResults[ResultsIndex(mode)];
    if (const auto result = results.find(levelId); result != results.end() && result->second.bestTime != kNoTime)
    {
        if (score)
            *score = result->second.bestScore;
        return true;
    }
    return EverythingUnlocked(*this);
}

bool ProfileSaveData::IsUnlocked(std::uint32_t id) const
{
    return EverythingUnlocked(*this) || unlocked.contains(id);
}

bool ProfileSaveData::IsPurchased(std::uint32_t id) const
{
    return EverythingUnlocked(*this) || purchased.contains(id);
}

bool ProfileSaveData::HasSeal(std::uint32_t levelId, std::uint32_t sealId) const
{
    if (everythingUnlocked)
        return true;
    const auto level = seals.find(levelId);
    return level != seals.end() && std::ranges::find(level->second, sealId) != level->second.end();
}

bool ProfileSaveData::GetCounter(std::uint32_t cset, std::uint32_t id, std::uint32_t& count) const
{
    const auto counter = FindCounter(statCounters, cset, id);
    if (counter == statCounters.end() || counter->Key() != std::pair{cset, id})
        return false;
    count = counter->count;
    return true;
}

bool ProfileSaveData::RecordLevelResult(std::int32_t mode, std::uint32_t levelId, std::uint32_t time,
                                        std::int32_t score)
{
    const auto [result, isNew] = levelResults[ResultsIndex(mode)].try_emplace(levelId, sLevelResult{time, score, {}});
    if (isNew)
        return true;
    bool changed = false;
    if (time < result->second.bestTime)
        changed = true, result->second.bestTime = time;
    if (score > result->second.bestScore)
        changed = true, result->second.bestScore = score;
    return changed;
}

void ProfileSaveData::SetCounter(std::uint32_t cset, std::uint32_t id, std::uint32_t count)
{
    const auto counter = FindCounter(statCounters, cset, id);
    if (counter != statCounters.end() && counter->Key() == std::pair{cset, id})
        counter->count = count;
    else
        statCounters.insert(counter, {cset, id, count});
}

void ProfileSaveData::AddHonour(std::int32_t amount)
{
    // A signed sum of 32 bits, as the stored honour has always been added up.
    const auto sum = static_cast<std::int32_t>(honour + static_cast<std::uint32_t>(amount));
    honour = sum < 0 ? 0 : static_cast<std::uint32_t>(sum);
    if (amount > 0)
        honourTotal += static_cast<std::uint32_t>(amount);
}

void ProfileSaveData::GrantPurchase(std::uint32_t id)
{
    unlocked.insert(id);
    purchased.insert(id);
}

bool ProfileSaveData::AddTrophy(std::uint32_t trophy)
{
    return !everythingUnlocked && AppendOnce(trophiesAwarded, trophy);
}

bool ProfileSaveData::AddGamerPicture(std::uint32_t picture)
{
    return !everythingUnlocked && AppendOnce(gamerPicturesAwarded, picture);
}

void ProfileSaveData::ClearQuickSave()
{
    quickSaveCampaign = 0;
    quickSaveLevel = 0;
    quickSaveMode = kNoQuickSave;
    quickSaveTags.Clear();
    quickSaveSnapshot.clear();
}

bool ProfileSaveData::CanResume(std::uint32_t campaign, std::uint32_t level, std::int32_t mode,
                                const cTagSet& tags) const
{
    return !quickSaveSnapshot.empty() && quickSaveCampaign == campaign && quickSaveLevel == level &&
           quickSaveMode == mode && quickSaveTags.ContainsAll(tags) && tags.ContainsAll(quickSaveTags);
}
