#pragma once

#include "profile/online/GetRankingsTask.h"
#include "profile/online/OnlineStatsManager.h"
#include "profile/online/SetRankingsTask.h"

namespace OnlineStats
{

/// Runs requests against the services layer's user stats, one at a time.
class OnlineStatsManagerImpl : public OnlineStatsManager::Implementation
{
public:
    explicit OnlineStatsManagerImpl(sCompletion toOwner);

    void StartTask(const TaskDescription& description) override;
    void CancelRunningTask() override;
    bool IsBusy() const override { return runningTask != nullptr; }
    bool CanAbandon() const override { return !runningTask || runningTask->CanAbandon(); }

private:
    static void OnTaskFinished(void* self, const TaskResult& result);
    void Refuse(const TaskDescription& description, const char* reason);

    GetRankingsTask rankingsTask;
    SetRankingsTask scoresTask;
    OnlineStatsTask* runningTask = nullptr;
};

} // namespace OnlineStats
