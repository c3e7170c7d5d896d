#include "profile/online/OnlineStatsManagerImpl.h"

#include "platform/services/UserStats.h"
#include "util/Log.h"
#include "util/StartupOptions.h"

namespace OnlineStats
{

OnlineStatsManagerImpl::OnlineStatsManagerImpl(sCompletion toOwner)
    : Implementation(toOwner), rankingsTask({this, &OnTaskFinished}), scoresTask({this, &OnTaskFinished})
{
}

void OnlineStatsManagerImpl::Refuse(const TaskDescription& description, const char* reason)
{
    LogInfo(LogChannel::Game, "[OnlineStats] ERROR: Failed to start task:%d for user:%d. %s\n",
            static_cast<int>(description.kind), static_cast<int>(description.user), reason);
    AnswerWithoutPlatform(description, ResultCode::NotAvailable, owner);
}

void OnlineStatsManagerImpl::StartTask(const TaskDescription& description)
{
    if (!StartupOptions().platformServices)
        return Refuse(description, "Platform services are not enabled.");
    if (!Services::GetUserStats())
        return Refuse(description, "Platform services stats are not available.");

    runningTask = description.kind == TaskKind::GetRankings ? static_cast<OnlineStatsTask*>(&rankingsTask)
                                                            : static_cast<OnlineStatsTask*>(&scoresTask);
    runningTask->Start(description);
}

void OnlineStatsManagerImpl::CancelRunningTask()
{
    if (runningTask)
        runningTask->Cancel();
}

void OnlineStatsManagerImpl::OnTaskFinished(void* self, const TaskResult& result)
{
    auto& impl = *static_cast<OnlineStatsManagerImpl*>(self);
    if (!impl.runningTask)
        return;
    impl.runningTask = nullptr;
    impl.owner(result);
}

} // namespace OnlineStats
