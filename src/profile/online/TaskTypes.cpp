#include "profile/online/TaskTypes.h"

namespace OnlineStats
{

void AnswerWithoutPlatform(const TaskDescription& request, ResultCode code, const sCompletion& deliver)
{
    if (request.kind == TaskKind::GetRankings)
    {
        GetRankingsTaskResult result(ResultSource::Service, code, request.user);
        result.request = &static_cast<const GetRankingsTaskDescription&>(request);
        return deliver(result);
    }
    static const std::vector<TaskResult> noBoards;
    SetRankingsTaskResult result(ResultSource::Service, code, request.user);
    result.boards = &noBoards;
    deliver(result);
}

} // namespace OnlineStats
