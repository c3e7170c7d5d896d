#pragma once

#include "platform/services/CallResults.h"
#include "platform/services/UserStats.h"
#include "profile/online/OnlineStatsTask.h"

namespace OnlineStats
{

/// Uploads a list of scores one board at a time, in list order. The answer's code is the outcome of the
/// last write, and its count tells how many the platform took.
class SetRankingsTask : public OnlineStatsTask
{
public:
    using OnlineStatsTask::OnlineStatsTask;

    void Start(const TaskDescription& description) override;
    void Cancel() override;
    /// True while no upload is in flight.
    bool CanAbandon() const override { return !uploadSlot.IsActive(); }

private:
    void NextWrite();
    void OnFound(const Services::sBoardFound& reply, bool ioFailure);
    void OnUploaded(const Services::sScoreUploaded& reply, bool ioFailure);
    void ConvertStats(const RankingWrite& write);
    void FinishWith(ResultSource source, ResultCode code);
    const RankingWrite& CurrentWrite() const { return request->writes[writeIndex]; }

    Services::cCallResult<Services::sBoardFound> findSlot;
    Services::cCallResult<Services::sScoreUploaded> uploadSlot;
    const SetRankingsTaskDescription* request = nullptr;
    ResultCode lastCode = ResultCode::Success;
    std::uint32_t writeIndex = 0;
    std::uint32_t written = 0;
    std::vector<std::int32_t> details;
    std::vector<TaskResult> boardResults;
};

} // namespace OnlineStats
