#pragma once

#include "profile/online/TaskTypes.h"
#include "util/HashedString.h"
#include "util/TagSet.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class LuaObject;

/// The boards that take the game's scores: for each level, and for the overall campaign score, a board for
/// each campaign mode. From "leaderboards.lua" and the packages' manifests; lookups take the first match.
namespace Leaderboards
{

/// The overall board's definition: its boards take the campaign totals, and its details hold each level's best
/// score at the level's column.
constexpr cHashedString kOverallBoard{0xCF601975u};
constexpr std::uint32_t kModeCount = 2;

struct sModeBoards
{
    std::string complete; ///< The board that takes the score.
    std::string checkPoint1;
    std::string checkPoint2;
    std::int32_t column = 0; ///< 1-based, among the overall board's details; 0 for none.
};

struct LeaderboardDefinition
{
    cHashedString id;                          ///< The hash of "name".
    std::array<sModeBoards, kModeCount> modes; ///< "normal", then "plus".
    cTagSet tags;                              ///< The packages' that added it.
};

void Load();
/// `table` holds "Leaderboards", whose "Store" table lists the definitions.
void ReadDefinitions(const LuaObject& table, const cTagSet& tags, std::string_view file = "leaderboards.lua");
void RemoveTagged(const cTagSet& tags);
void Clear();

const std::vector<LeaderboardDefinition>& GetDefinitions();

OnlineStats::BoardName GetBoardName(cHashedString id, std::uint32_t mode);
bool HasBoard(cHashedString id, std::uint32_t mode);
std::int32_t GetColumn(cHashedString id, std::uint32_t mode);

void MakeScoreWrite(OnlineStats::RankingWrite& out, std::uint32_t user, cHashedString id, std::uint32_t mode,
                    std::int32_t score);

/// The local user's own row on the overall board of the mode.
void RequestPostGameRankings(std::uint32_t user, std::uint32_t mode, OnlineStats::sCompletion callback);
/// A window of 100 rows for the leaderboard screen.
void RequestRankings(OnlineStats::sCompletion callback, std::uint32_t user, const OnlineStats::BoardName& board,
                     OnlineStats::RequestType requestType, std::int32_t start);

} // namespace Leaderboards
