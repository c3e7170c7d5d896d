#include "OnlineFixture.h"

#include "platform/services/Board.h"
#include "platform/services/StoreFiles.h"

namespace
{

int answerCount = 0;

} // namespace

OnlineFixture::OnlineFixture()
{
    Services::OpenStore();
    stats.emplace();
    service.emplace();
    answerCount = 0;
}

OnlineFixture::~OnlineFixture()
{
    service.reset();
    stats.reset();
    Services::CloseStore();
    StartupOptions() = savedOptions;
}

void OnlineFixture::SeedBoard(std::string_view name, int rows, int userRank) const
{
    Services::cBoard board;
    for (int i = 0; i < rows; ++i)
    {
        const Services::UserId user = i + 1 == userRank ? stats->GetUserId() : 1000 + static_cast<Services::UserId>(i);
        const std::int32_t score = (rows - i) * 10;
        board.Add({user, score, {i, score}});
    }
    Services::StoreFiles::Write(Services::kBoardsService, Services::BoardFileName(name), board.Write());
}

void OnlineFixture::WriteStoreFile(std::string_view service, std::string_view name, std::string_view text) const
{
    Services::StoreFiles::Write(service, name, text);
}

void OnlineFixture::Frame()
{
    service->Update();
    Services::RunCallbacks();
}

void Receiver::Take(void* self, const OnlineStats::TaskResult& result)
{
    sAnswer answer{result.source, result.code, result.user};
    answer.order = ++answerCount;
    if (const auto* read = dynamic_cast<const OnlineStats::GetRankingsTaskResult*>(&result))
    {
        answer.isRead = true;
        answer.start = read->request ? read->request->start : 0;
        answer.total = read->total;
        answer.hasRows = read->rows != nullptr;
        if (read->rows)
            answer.rows = *read->rows;
    }
    if (const auto* write = dynamic_cast<const OnlineStats::SetRankingsTaskResult*>(&result))
    {
        answer.isWrite = true;
        answer.written = write->written;
    }
    static_cast<Receiver*>(self)->answers.push_back(std::move(answer));
}

OnlineStats::GetRankingsTaskDescription MakeRead(std::string_view board, OnlineStats::RequestType type, int start,
                                                 int count, OnlineStats::sCompletion callback)
{
    OnlineStats::GetRankingsTaskDescription read;
    OnlineStats::CopyText(read.board, board);
    read.requestType = type;
    read.start = start;
    read.count = count;
    read.firstDetailId = 0;
    read.lastDetailId = 1;
    read.callback = callback;
    read.user = 3;
    return read;
}

OnlineStats::RankingWrite MakeWrite(std::string_view board, std::int64_t score,
                                    std::vector<OnlineStats::StatValue> stats)
{
    OnlineStats::RankingWrite write;
    OnlineStats::CopyText(write.board, board);
    write.score = score;
    write.stats = std::move(stats);
    return write;
}
