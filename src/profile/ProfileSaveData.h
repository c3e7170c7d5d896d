#pragma once

#include "util/HashedString.h"
#include "util/TagSet.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class BinaryReader;
class BinaryWriter;

/// The player's progress. Every change follows one pattern: a fresh record, `GetSaveData`, change, `SetSaveData`.
struct ProfileSaveData
{
    static constexpr std::uint32_t kTag = 0x56303139;                   // 'V019'
    static constexpr std::uint32_t kEverythingUnlockedTag = 0x56393939; // 'V999'
    static constexpr std::uint32_t kQuickSaveTag = 0x56303134;          // 'V014'
    static constexpr std::uint32_t kNoTime = 0xFFFFFFFF;
    static constexpr std::int32_t kNoQuickSave = -1;

    struct sLevelResult
    {
        std::uint32_t bestTime = kNoTime; ///< Milliseconds.
        std::int32_t bestScore = 0;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs; ///< Kept as read.
    };

    struct sStatCounter
    {
        auto Key() const { return std::pair{cset, id}; }

        std::uint32_t cset = 0;
        std::uint32_t id = 0;
        std::uint32_t count = 0;
    };

    using LevelResults = std::map<std::uint32_t, sLevelResult>;

    /// Mode 1 is new game plus; every other mode keeps its results with the normal game's.
    static std::size_t ResultsIndex(std::int32_t mode) { return mode == 1 ? 1 : 0; }

    /// 'V999' alone for an everything-unlocked profile, whatever else it holds.
    void Serialize(BinaryWriter& writer) const;
    /// Reads over the defaults. The caller drops the record when the reader fails.
    void Deserialize(BinaryReader& reader);

    /// True, leaving `score` alone, for a level without a result when everything is unlocked.
    bool GetLevelScore(std::uint32_t levelId, std::int32_t* score, std::int32_t mode) const;
    bool IsUnlocked(std::uint32_t id) const;
    bool IsPurchased(std::uint32_t id) const;
    /// Unlike the others, ignores the debug switch that unlocks everything.
    bool HasSeal(std::uint32_t levelId, std::uint32_t sealId) const;
    /// Leaves `count` alone when there is no such counter.
    bool GetCounter(std::uint32_t cset, std::uint32_t id, std::uint32_t& count) const;

    /// True when it keeps a better time or score.
    bool RecordLevelResult(std::int32_t mode, std::uint32_t levelId, std::uint32_t time, std::int32_t score);
    void SetCounter(std::uint32_t cset, std::uint32_t id, std::uint32_t count);
    /// Never below 0; only gains count towards `honourTotal`.
    void AddHonour(std::int32_t amount);
    void GrantPurchase(std::uint32_t id);
    /// Each true when it was new, and never for an everything-unlocked profile.
    bool AddTrophy(std::uint32_t trophy);
    bool AddGamerPicture(std::uint32_t picture);
    void ClearQuickSave();

    bool HasQuickSave() const { return quickSaveMode != kNoQuickSave; }
    /// Whether a start of this campaign, level, mode and tags may resume from the quick save.
    bool CanResume(std::uint32_t campaign, std::uint32_t level, std::int32_t mode, const cTagSet& tags) const;

    std::array<LevelResults, 2> levelResults;
    std::vector<sStatCounter> statCounters; ///< Sorted by (cset, id), each key once.
    std::set<std::uint32_t> unlocked;
    std::set<std::uint32_t> seenInShop;
    std::set<std::uint32_t> purchased;
    std::map<std::uint32_t, std::vector<std::uint32_t>> seals; ///< By level, in the order earned.
    std::vector<std::uint32_t> trophiesAwarded;
    std::vector<std::uint32_t> gamerPicturesAwarded;
    bool everythingUnlocked = false; ///< Only a 'V999' profile sets it.
    std::uint32_t honour = 0;
    std::uint32_t honourTotal = 0;
    std::uint32_t quickSaveCampaign = 0;
    std::uint32_t quickSaveLevel = 0;
    std::int32_t quickSaveMode = kNoQuickSave;
    cTagSet quickSaveTags;
    std::vector<std::uint8_t> quickSaveSnapshot; ///< The snapshot in the quick-save format.
    std::uint32_t lastCampaign = 0;
    std::int32_t lastWorld = -1;
    std::uint32_t lastCostume = 0;
};
