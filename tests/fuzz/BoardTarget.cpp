#include "FuzzStore.h"
#include "FuzzTarget.h"

#include "platform/services/Board.h"

#include <array>

namespace
{

using Fuzz::cStore;
using Services::cBoard;

constexpr std::string_view kBoardName = "Fuzz_Board";

const Fuzz::cStore* store = nullptr;

/// Waits for the reply to one call, as the frame loop delivers it.
template <class Reply>
Reply Answer(Services::cUserStats& stats, Services::CallHandle call)
{
    Reply reply{};
    Services::cCallResult<Reply> result;
    result.Set(stats.CallResults(), call, [&reply](const Reply& given, bool) { reply = given; });
    stats.CallResults().Run();
    return reply;
}

/// Every row that a download gave, with as many details as the game asks for.
void TakeRows(Services::cUserStats& stats, const Services::sEntriesDownloaded& download)
{
    std::array<std::int32_t, cBoard::kMaxDetails> details{};
    Services::sDownloadedEntry entry;
    for (int index = 0; index < download.count; ++index)
        stats.GetDownloadedLeaderboardEntry(download.entries, index, entry, details);
}

} // namespace

const char* const Fuzz::kContentFiles = "";

void Fuzz::SetUp()
{
    store = &KeepUntilExit<cStore>();
}

/// An empty board, rows with tied scores (the user's and a friend's among them), and a row with every detail.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    cBoard tied;
    for (int row = 0; row < 6; ++row)
        tied.Add({cStore::kUser + Services::UserId(row), 100 - row / 2, std::vector<std::int32_t>(row, row)});
    cBoard full;
    full.Add({cStore::kFriend, -5, std::vector<std::int32_t>(cBoard::kMaxDetails, 3)});
    return {cBoard().Write(), tied.Write(), full.Write()};
}

/// Read as the online stats read a board: found, downloaded in each of the three ways, and scored on.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    store->Write(Services::kBoardsService, Services::BoardFileName(kBoardName), bytes);
    Services::cUserStats stats;
    const auto found = Answer<Services::sBoardFound>(stats, stats.FindLeaderboard(kBoardName));
    for (const auto request :
         {Services::BoardRequest::Global, Services::BoardRequest::AroundUser, Services::BoardRequest::Friends})
        TakeRows(stats, Answer<Services::sEntriesDownloaded>(
                            stats, stats.DownloadLeaderboardEntries(found.board, request, -2, 10)));

    cBoard board;
    if (board.Read(bytes) && board.Upload(cStore::kUser, 1000, std::array<std::int32_t, 2>{1, 2}))
        board.Write();
}
