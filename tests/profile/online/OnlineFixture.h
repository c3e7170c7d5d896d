#pragma once

#include "platform/services/Store.h"
#include "platform/services/UserStats.h"
#include "profile/online/OnlineStatsManager.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "util/StartupOptions.h"

#include <optional>
#include <vector>

/// A private store with the platform's user stats and the online stats service over them.
class OnlineFixture
{
public:
    OnlineFixture();
    ~OnlineFixture();

    /// A board of `rows` users with scores from `rows * 10` down in steps of 10; the user takes rank `userRank`
    /// (0 for none). Details: the row's index and its score.
    void SeedBoard(std::string_view name, int rows, int userRank = 0) const;
    void WriteStoreFile(std::string_view service, std::string_view name, std::string_view text) const;
    /// Answers are taken by `Receiver`s; this runs the frame loop's share.
    void Frame();

    Services::cUserStats& Stats() { return *stats; }
    OnlineStats::OnlineStatsManager& Service() { return *service; }
    void DestroyService() { service.reset(); }

    TestFiles files;
    LogCapture log;
    std::optional<Services::cUserStats> stats;
    std::optional<OnlineStats::OnlineStatsManager> service;
    sStartupOptions savedOptions = StartupOptions();
};

/// Keeps a copy of every answer it is given, rows and all.
struct Receiver
{
    struct sAnswer
    {
        OnlineStats::ResultSource source;
        OnlineStats::ResultCode code;
        std::uint32_t user;
        std::int32_t total = 0;
        bool hasRows = false;
        std::vector<OnlineStats::RankingEntry> rows;
        std::uint32_t written = 0;
        std::int32_t start = 0; ///< The start of the read answered.
        bool isRead = false;    ///< Given as the answer to a read.
        bool isWrite = false;
        int order = 0; ///< Across all receivers.
    };

    OnlineStats::sCompletion Callback() { return {this, &Take}; }
    static void Take(void* self, const OnlineStats::TaskResult& result);

    std::vector<sAnswer> answers;
};

OnlineStats::GetRankingsTaskDescription MakeRead(std::string_view board, OnlineStats::RequestType type, int start,
                                                 int count, OnlineStats::sCompletion callback);
OnlineStats::RankingWrite MakeWrite(std::string_view board, std::int64_t score,
                                    std::vector<OnlineStats::StatValue> stats = {});
