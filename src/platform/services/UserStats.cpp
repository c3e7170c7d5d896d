#include "platform/services/UserStats.h"

#include "platform/services/Store.h"
#include "platform/services/StoreFiles.h"
#include "util/Log.h"

#include <algorithm>

namespace Services
{
namespace
{

constexpr std::size_t kMaxBoardName = 64;
/// Downloads stay readable until this many newer ones have been made.
constexpr std::size_t kKeptDownloads = 16;

/// Any such name makes a plain file name of its own: `BoardFileName` spells it out.
bool IsValidBoardName(std::string_view name)
{
    return !name.empty() && name.size() <= kMaxBoardName && name.find_first_of("/\\") == std::string_view::npos;
}

} // namespace

cUserStats::cUserStats()
{
    LoadAchievements();
    LoadUserId();
    LoadFriends();
}

cUserStats::~cUserStats() = default;

cUserStats::sOpenBoard* cUserStats::GetBoard(BoardHandle board)
{
    return board >= 1 && board <= boards.size() ? &boards[board - 1] : nullptr;
}

const cUserStats::sOpenBoard* cUserStats::GetBoard(BoardHandle board) const
{
    return board >= 1 && board <= boards.size() ? &boards[board - 1] : nullptr;
}

BoardHandle cUserStats::OpenBoard(const std::string& name)
{
    const auto open = std::ranges::find(boards, name, &sOpenBoard::name);
    if (open != boards.end())
        return static_cast<BoardHandle>(open - boards.begin()) + 1;

    sOpenBoard& board = boards.emplace_back();
    board.name = name;
    const std::string file = BoardFileName(name);
    if (const auto bytes = StoreFiles::Read(kBoardsService, file); bytes && !board.board.Read(*bytes))
    {
        LogError(LogChannel::Game, "cUserStats -- the board file '%s' of '%s' is damaged",
                 StorePath(kBoardsService, file).c_str(), name.c_str());
        board.damaged = true;
    }
    return boards.size();
}

CallHandle cUserStats::FindLeaderboard(std::string_view name)
{
    sBoardFound reply;
    if (IsValidBoardName(name) && !controls.missingBoards.contains(std::string(name)))
        reply = {OpenBoard(std::string(name)), true};
    return callResults.Issue(reply);
}

int cUserStats::GetLeaderboardEntryCount(BoardHandle board) const
{
    const sOpenBoard* open = GetBoard(board);
    return open ? static_cast<int>(open->board.Rows().size()) : 0;
}

cUserStats::sDownload cUserStats::Select(const cBoard& board, BoardRequest request, int start, int end) const
{
    const std::vector<sBoardRow>& rows = board.Rows();
    const int count = static_cast<int>(rows.size());
    const int user = board.Find(userId);
    sDownload download;
    const auto take = [&](int first, int last) {
        for (int i = std::max(first, 0); i <= std::min(last, count - 1); ++i)
            download.rows.emplace_back(rows[static_cast<std::size_t>(i)], i + 1);
    };

    if (request == BoardRequest::Global)
        take(std::max(start, 1) - 1, end - 1);
    else if (request == BoardRequest::AroundUser && user >= 0)
        take(user + start, user + end);
    else if (request == BoardRequest::Friends)
        for (int i = 0; i < count; ++i)
            if (rows[static_cast<std::size_t>(i)].user == userId ||
                friends.contains(rows[static_cast<std::size_t>(i)].user))
                take(i, i);
    return download;
}

CallHandle cUserStats::DownloadLeaderboardEntries(BoardHandle board, BoardRequest request, int start, int end)
{
    sEntriesDownloaded reply{board, 0, 0};
    if (const sOpenBoard* open = GetBoard(board))
    {
        sDownload& download = downloads.emplace_back(Select(open->board, request, start, end));
        download.handle = ++lastDownload;
        reply = {board, download.handle, static_cast<std::int32_t>(download.rows.size())};
        if (downloads.size() > kKeptDownloads)
            downloads.pop_front();
    }
    return callResults.Issue(reply);
}

bool cUserStats::GetDownloadedLeaderboardEntry(EntriesHandle entries, int index, sDownloadedEntry& entry,
                                               std::span<std::int32_t> details) const
{
    const auto download = std::ranges::find(downloads, entries, &sDownload::handle);
    if (download == downloads.end() || index < 0 || static_cast<std::size_t>(index) >= download->rows.size())
        return false;
    const auto& [row, rank] = download->rows[static_cast<std::size_t>(index)];
    entry = {row.user, rank, row.score, static_cast<std::int32_t>(row.details.size())};
    std::copy_n(row.details.begin(), std::min(details.size(), row.details.size()), details.begin());
    return true;
}

CallHandle cUserStats::UploadLeaderboardScore(BoardHandle board, UploadMethod /*method*/, std::int32_t score,
                                              std::span<const std::int32_t> details)
{
    sScoreUploaded reply{board, false};
    sOpenBoard* open = GetBoard(board);
    if (open && !open->damaged && !controls.rejectUploads)
    {
        cBoard before = open->board;
        // Keeping the better score is a success that changes nothing.
        reply.success = !open->board.Upload(userId, score, details) ||
                        StoreFiles::Write(kBoardsService, BoardFileName(open->name), open->board.Write());
        if (!reply.success)
            open->board = std::move(before);
    }
    return callResults.Issue(reply);
}

cUserStats* GetUserStats()
{
    return cUserStats::Exists() && IsStoreOpen() ? &cUserStats::Instance() : nullptr;
}

void RunCallbacks()
{
    if (cUserStats* stats = GetUserStats())
        stats->CallResults().Run();
}

} // namespace Services
