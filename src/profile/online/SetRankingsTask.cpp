#include "profile/online/SetRankingsTask.h"

#include "util/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace OnlineStats
{
namespace
{

Services::cUserStats& UserStats()
{
    return *Services::GetUserStats();
}

/// Toward zero; a value beyond the range of 32 bits is held at its end, and a NaN is 0.
std::int32_t Truncate(double value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::isnan(value))
        return 0;
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), double{Limits::min()}, double{Limits::max()}));
}

std::int32_t ToPlatformValue(const StatValue& stat)
{
    switch (stat.type)
    {
    case StatType::Int32:
        return stat.asInt32;
    case StatType::Int64:
        LogInfo(LogChannel::Game, "[OnlineStats] \tWarning: Stats of type Int64 are not supported by platform "
                                  "services. Only Int32 can be stored. Data may be lost.\n");
        return static_cast<std::int32_t>(stat.asInt64);
    case StatType::Double:
        LogInfo(LogChannel::Game, "[OnlineStats] \tWarning: Stats of type DOUBLE are not supported by platform "
                                  "services. Only Int32 can be stored. Data may be lost.\n");
        return Truncate(stat.asDouble);
    }
    LogInfo(LogChannel::Game, "[OnlineStats] \tWarning: Trying to write Unknown stat type to leaderboard\n");
    return 0;
}

} // namespace

void SetRankingsTask::Start(const TaskDescription& description)
{
    request = &static_cast<const SetRankingsTaskDescription&>(description);
    LogInfo(LogChannel::Game, "[OnlineStats] Writing stats to leaderboards\n");
    writeIndex = 0;
    written = 0;
    lastCode = ResultCode::Success;
    NextWrite();
}

void SetRankingsTask::NextWrite()
{
    if (writeIndex >= request->writes.size())
        return FinishWith(ResultSource::Platform, lastCode);
    const Services::CallHandle call = UserStats().FindLeaderboard(CurrentWrite().board.data());
    if (call == 0)
        return FinishWith(ResultSource::Service, ResultCode::NoMemoryOrRejected);
    findSlot.Set(UserStats().CallResults(), call,
                 [this](const Services::sBoardFound& reply, bool ioFailure) { OnFound(reply, ioFailure); });
}

void SetRankingsTask::OnFound(const Services::sBoardFound& reply, bool ioFailure)
{
    if (ioFailure || !reply.found)
    {
        LogInfo(LogChannel::Game, "[OnlineStats] \tLeaderboard '%s' could not be found\n", CurrentWrite().board.data());
        lastCode = ResultCode::BoardNotFound;
        ++writeIndex;
        return NextWrite();
    }

    ConvertStats(CurrentWrite());
    const auto score = static_cast<std::int32_t>(CurrentWrite().score);
    const Services::CallHandle call =
        UserStats().UploadLeaderboardScore(reply.board, Services::UploadMethod::KeepBest, score, details);
    if (call == 0)
        return FinishWith(ResultSource::Service, ResultCode::NoMemoryOrRejected);
    uploadSlot.Set(UserStats().CallResults(), call,
                   [this](const Services::sScoreUploaded& uploaded, bool failed) { OnUploaded(uploaded, failed); });
}

void SetRankingsTask::ConvertStats(const RankingWrite& write)
{
    details.clear();
    for (const StatValue& stat : write.stats)
        details.push_back(ToPlatformValue(stat));
}

void SetRankingsTask::OnUploaded(const Services::sScoreUploaded& reply, bool ioFailure)
{
    details.clear();
    if (ioFailure || !reply.success)
    {
        LogInfo(LogChannel::Game, "[OnlineStats] \tRanking for user %d could not be written to leaderboard '%s'.\n",
                static_cast<int>(request->user), CurrentWrite().board.data());
        lastCode = ResultCode::NoMemoryOrRejected;
    }
    else
    {
        LogInfo(LogChannel::Game, "[OnlineStats] \tSuccess. Stats written to leaderboard %s\n",
                CurrentWrite().board.data());
        ++written;
        lastCode = ResultCode::Success;
    }
    ++writeIndex;
    NextWrite();
}

void SetRankingsTask::Cancel()
{
    findSlot.Cancel();
    uploadSlot.Cancel();
    FinishWith(ResultSource::Service, ResultCode::Cancelled);
}

void SetRankingsTask::FinishWith(ResultSource source, ResultCode code)
{
    SetRankingsTaskResult result(source, code, request->user);
    result.written = written;
    result.boards = &boardResults;
    Finish(result);
}

} // namespace OnlineStats
