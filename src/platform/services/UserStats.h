#pragma once

#include "platform/services/Board.h"
#include "platform/services/CallResults.h"
#include "util/Singleton.h"

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Services
{

using BoardHandle = std::uint64_t;
using EntriesHandle = std::uint64_t;

enum class BoardRequest : std::uint8_t
{
    Global = 0,     ///< Ranks from the first to the last of the range.
    AroundUser = 1, ///< Rows from the user's row + the range's start to + its end.
    Friends = 2,    ///< The user and the friends that the store lists; the range is not used.
};

/// How an upload meets the user's earlier score: the better of the two stays.
enum class UploadMethod : std::uint8_t
{
    KeepBest = 1,
};

/// The replies of the asynchronous calls.
struct sBoardFound
{
    BoardHandle board = 0;
    bool found = false;
};

struct sEntriesDownloaded
{
    BoardHandle board = 0;
    EntriesHandle entries = 0;
    std::int32_t count = 0;
};

struct sScoreUploaded
{
    BoardHandle board = 0;
    bool success = false;
};

struct sDownloadedEntry
{
    UserId user = 0;
    std::int32_t globalRank = 0;
    std::int32_t score = 0;
    std::int32_t detailCount = 0;
};

/// The local player's achievements and leaderboards, kept in the store (docs/formats.md): the achievements,
/// a file a board, the player's id and the friends. Board calls answer through `CallResults`.
class cUserStats : public cSingleton<cUserStats>
{
public:
    /// Test controls.
    struct sControls
    {
        std::set<std::string> missingBoards;
        bool rejectUploads = false;
    };

    cUserStats();
    ~cUserStats();

    /// Achievements are set in memory; storing writes them all.
    void SetAchievement(std::string_view name);
    bool StoreStats();
    bool IsAchieved(std::string_view name) const { return achievements.contains(std::string(name)); }

    CallHandle FindLeaderboard(std::string_view name);
    CallHandle DownloadLeaderboardEntries(BoardHandle board, BoardRequest request, int start, int end);
    /// Fills the entry and as many of its details as `details` holds.
    bool GetDownloadedLeaderboardEntry(EntriesHandle entries, int index, sDownloadedEntry& entry,
                                       std::span<std::int32_t> details) const;
    int GetLeaderboardEntryCount(BoardHandle board) const;
    CallHandle UploadLeaderboardScore(BoardHandle board, UploadMethod method, std::int32_t score,
                                      std::span<const std::int32_t> details);

    UserId GetUserId() const { return userId; }
    /// The user's own name is the system's name of the user; friends' names come from the store.
    std::string GetPersonaName(UserId user) const;

    cCallResults& CallResults() { return callResults; }

    sControls controls;

private:
    struct sOpenBoard
    {
        std::string name;
        cBoard board;
        bool damaged = false; ///< A file that cannot be read is never written over.
    };

    struct sDownload
    {
        EntriesHandle handle = 0;
        std::vector<std::pair<sBoardRow, std::int32_t>> rows; ///< Each row with its global rank.
    };

    void LoadAchievements();
    void LoadUserId();
    void LoadFriends();
    sOpenBoard* GetBoard(BoardHandle board);
    const sOpenBoard* GetBoard(BoardHandle board) const;
    BoardHandle OpenBoard(const std::string& name);
    sDownload Select(const cBoard& board, BoardRequest request, int start, int end) const;

    cCallResults callResults;
    std::set<std::string> achievements;
    std::vector<sOpenBoard> boards; ///< Handle n is element n - 1.
    std::deque<sDownload> downloads;
    EntriesHandle lastDownload = 0;
    UserId userId = 0;
    std::map<UserId, std::string> friends;
};

/// Null when the platform offers no user stats.
cUserStats* GetUserStats();

/// The frame loop's delivery of the platform's replies.
void RunCallbacks();

} // namespace Services
