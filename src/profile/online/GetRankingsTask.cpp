#include "profile/online/GetRankingsTask.h"

#include "util/Log.h"

#include <algorithm>

namespace OnlineStats
{
namespace
{

using Services::sDownloadedEntry;
using Services::sEntriesDownloaded;

Services::cUserStats& UserStats()
{
    return *Services::GetUserStats();
}

std::int32_t DetailCount(const GetRankingsTaskDescription& request)
{
    // A last id below the first asks for no details.
    return std::max(request.lastDetailId - request.firstDetailId + 1, 0);
}

} // namespace

void GetRankingsTask::Start(const TaskDescription& description)
{
    request = &static_cast<const GetRankingsTaskDescription&>(description);
    LogInfo(LogChannel::Game, "[OnlineStats] Reading stats from leaderboard '%s'\n", request->board.data());
    const Services::CallHandle call = UserStats().FindLeaderboard(request->board.data());
    if (call == 0)
        return FinishWith(ResultSource::Service, ResultCode::NoMemoryOrRejected, 0, nullptr);
    findSlot.Set(UserStats().CallResults(), call,
                 [this](const Services::sBoardFound& reply, bool ioFailure) { OnFound(reply, ioFailure); });
}

void GetRankingsTask::OnFound(const Services::sBoardFound& reply, bool ioFailure)
{
    if (ioFailure || !reply.found)
    {
        LogInfo(LogChannel::Game, "[OnlineStats] \tLeaderboard '%s' could not be found\n", request->board.data());
        return FinishWith(ResultSource::Platform, ResultCode::BoardNotFound, 0, nullptr);
    }

    Services::BoardRequest platformRequest = Services::BoardRequest::Global;
    int first = std::max(request->start, 1);
    int last = first + request->count - 1;
    RowsHandler handler = &GetRankingsTask::ReadGlobal;
    if (request->requestType == RequestType::AroundUser)
    {
        platformRequest = Services::BoardRequest::AroundUser;
        first = request->start;
        last = request->start + request->count;
        handler = &GetRankingsTask::ReadAroundUser;
    }
    else if (request->requestType == RequestType::Friends)
    {
        platformRequest = Services::BoardRequest::Friends;
        first = last = 0;
        handler = &GetRankingsTask::ReadFriends;
    }

    const Services::CallHandle call = UserStats().DownloadLeaderboardEntries(reply.board, platformRequest, first, last);
    if (call == 0)
        return FinishWith(ResultSource::Service, ResultCode::NoMemoryOrRejected, 0, nullptr);
    downloadSlot.Set(UserStats().CallResults(), call,
                     [this, handler](const sEntriesDownloaded& downloaded, bool /*ioFailure*/) {
                         OnDownloaded(downloaded, handler);
                     });
}

void GetRankingsTask::OnDownloaded(const sEntriesDownloaded& reply, RowsHandler handler)
{
    std::vector<RankingEntry> rows;
    if (reply.count == 0)
        LogInfo(LogChannel::Game, "[OnlineStats] \tLeaderboard '%s' is empty\n", request->board.data());
    else
    {
        detailBuffer.assign(static_cast<std::size_t>(DetailCount(*request)), 0);
        (this->*handler)(reply, rows);
    }
    FinishWith(ResultSource::Platform, ResultCode::Success, UserStats().GetLeaderboardEntryCount(reply.board), &rows);
}

RankingEntry GetRankingsTask::MakeRow(const sDownloadedEntry& entry, std::int32_t position, bool withDetails) const
{
    RankingEntry row;
    CopyText(row.name, UserStats().GetPersonaName(entry.user));
    row.globalRank = entry.globalRank;
    row.score = entry.score;
    row.position = position;
    row.userId = entry.user;
    row.isLocalUser = entry.user == UserStats().GetUserId();
    const std::int32_t details = DetailCount(*request);
    for (std::int32_t i = 0; i < details; ++i)
        row.details.push_back({static_cast<std::uint32_t>(request->firstDetailId + i),
                               withDetails ? detailBuffer[static_cast<std::size_t>(i)] : 0});
    return row;
}

void GetRankingsTask::ReadGlobal(const sEntriesDownloaded& reply, std::vector<RankingEntry>& rows)
{
    for (std::int32_t i = 0; i < reply.count; ++i)
        if (sDownloadedEntry entry; UserStats().GetDownloadedLeaderboardEntry(reply.entries, i, entry, detailBuffer))
            rows.push_back(MakeRow(entry, request->start + i, true));
    LogInfo(LogChannel::Game, "[OnlineStats] \tSuccess. Returning %d entries from leaderboard '%s'\n", reply.count,
            request->board.data());
}

void GetRankingsTask::ReadAroundUser(const sEntriesDownloaded& reply, std::vector<RankingEntry>& rows)
{
    int first = 0;
    for (std::int32_t i = 0; i < reply.count; ++i)
    {
        sDownloadedEntry entry;
        if (UserStats().GetDownloadedLeaderboardEntry(reply.entries, i, entry, {}) &&
            entry.user == UserStats().GetUserId())
        {
            first = std::max(0, i + request->start);
            break;
        }
    }
    for (std::int32_t i = first; i < reply.count; ++i)
        if (sDownloadedEntry entry; UserStats().GetDownloadedLeaderboardEntry(reply.entries, i, entry, detailBuffer))
            rows.push_back(MakeRow(entry, request->start + i, true));
    LogInfo(LogChannel::Game, "[OnlineStats] \tSuccess. Returning %d entries from leaderboard '%s'\n",
            static_cast<int>(rows.size()), request->board.data());
}

void GetRankingsTask::ReadFriends(const sEntriesDownloaded& reply, std::vector<RankingEntry>& rows)
{
    std::vector<sDownloadedEntry> entries;
    for (std::int32_t i = 0; i < reply.count; ++i)
        if (sDownloadedEntry entry; UserStats().GetDownloadedLeaderboardEntry(reply.entries, i, entry, {}))
            entries.push_back(entry);
    std::ranges::stable_sort(entries, {}, &sDownloadedEntry::globalRank);

    const auto available = static_cast<std::int32_t>(entries.size());
    const std::int32_t first = std::max(request->start, 0);
    const std::int32_t count = first < available ? std::min(request->count, available - first) : 0;
    for (std::int32_t i = first; i < first + count; ++i)
        rows.push_back(MakeRow(entries[static_cast<std::size_t>(i)], request->start + i, false));
    LogInfo(LogChannel::Game, "[OnlineStats] \tSuccess. Returning %d friend entries from leaderboard '%s'\n",
            static_cast<int>(rows.size()), request->board.data());
}

void GetRankingsTask::Cancel()
{
    findSlot.Cancel();
    downloadSlot.Cancel();
    FinishWith(ResultSource::Service, ResultCode::Cancelled, 0, nullptr);
}

void GetRankingsTask::FinishWith(ResultSource source, ResultCode code, std::int32_t total,
                                 const std::vector<RankingEntry>* rows)
{
    GetRankingsTaskResult result(source, code, request->user);
    result.request = request;
    result.total = total;
    result.rows = rows;
    Finish(result);
}

} // namespace OnlineStats
