#pragma once

#include "platform/services/CallResults.h"
#include "platform/services/UserStats.h"
#include "profile/online/OnlineStatsTask.h"

namespace OnlineStats
{

/// Reads rows of one board: finds it, downloads the range the request asks for, and builds the rows.
class GetRankingsTask : public OnlineStatsTask
{
public:
    using OnlineStatsTask::OnlineStatsTask;

    void Start(const TaskDescription& description) override;
    void Cancel() override;
    bool CanAbandon() const override { return true; }

private:
    using RowsHandler = void (GetRankingsTask::*)(const Services::sEntriesDownloaded& reply,
                                                  std::vector<RankingEntry>& rows);

    void OnFound(const Services::sBoardFound& reply, bool ioFailure);
    void OnDownloaded(const Services::sEntriesDownloaded& reply, RowsHandler handler);
    void ReadGlobal(const Services::sEntriesDownloaded& reply, std::vector<RankingEntry>& rows);
    void ReadAroundUser(const Services::sEntriesDownloaded& reply, std::vector<RankingEntry>& rows);
    void ReadFriends(const Services::sEntriesDownloaded& reply, std::vector<RankingEntry>& rows);
    RankingEntry MakeRow(const Services::sDownloadedEntry& entry, std::int32_t position, bool withDetails) const;
    void FinishWith(ResultSource source, ResultCode code, std::int32_t total, const std::vector<RankingEntry>* rows);

    Services::cCallResult<Services::sBoardFound> findSlot;
    Services::cCallResult<Services::sEntriesDownloaded> downloadSlot;
    const GetRankingsTaskDescription* request = nullptr;
    std::vector<std::int32_t> detailBuffer;
};

} // namespace OnlineStats
