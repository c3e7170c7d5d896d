#pragma once

#include "profile/online/TaskTypes.h"

namespace OnlineStats
{

/// One kind of request against the platform's user stats, reused for every request of its kind.
class OnlineStatsTask
{
public:
    using FinishCallback = sCompletion;

    explicit OnlineStatsTask(FinishCallback onFinish) : finish(onFinish) {}
    OnlineStatsTask(const OnlineStatsTask&) = delete;
    OnlineStatsTask& operator=(const OnlineStatsTask&) = delete;
    virtual ~OnlineStatsTask() = default;

    virtual void Start(const TaskDescription& description) = 0;
    /// Hands the answer to the owner.
    virtual void Finish(const TaskResult& result) { finish(result); }
    /// Withdraws the pending platform calls and answers "cancelled".
    virtual void Cancel() = 0;
    /// False while dropping the task would lose a write.
    virtual bool CanAbandon() const = 0;

protected:
    FinishCallback finish;
};

} // namespace OnlineStats
