#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace OnlineStats
{

enum class TaskKind : std::uint32_t
{
    GetRankings = 0,
    SetRankings = 1,
};

enum class ResultCode : std::uint32_t
{
    Success = 0,
    BoardNotFound = 1, ///< For a write list: in its last write.
    NotAvailable = 4,  ///< The platform is not enabled, or has no user stats.
    Cancelled = 7,
    NoMemoryOrRejected = 10, ///< No room for the request's copy, no reply to come, or the last upload refused.
};

enum class RequestType : std::uint32_t
{
    Global = 0,
    AroundUser = 1,
    Friends = 2,
};

/// Who answered: the service itself, or the platform.
enum class ResultSource : std::int32_t
{
    Service = -1,
    Platform = 0,
};

/// A platform board's name: at most 64 characters and the terminating zero.
using BoardName = std::array<char, 65>;
/// A player's name on a board: at most 48 characters and the zero.
using PlayerName = std::array<char, 49>;

/// Copies as much of the text as fits and ends it.
template <std::size_t N>
void CopyText(std::array<char, N>& field, std::string_view text)
{
    const std::size_t length = std::min(text.size(), N - 1);
    text.copy(field.data(), length);
    field[length] = '\0';
}

struct TaskResult;

/// The answer's receiver. It counts as set when either part is.
struct sCompletion
{
    using Function = void (*)(void* object, const TaskResult& result);

    void* object = nullptr;
    Function function = nullptr;

    explicit operator bool() const { return object != nullptr || function != nullptr; }
    void operator()(const TaskResult& result) const
    {
        if (function)
            function(object, result);
    }
};

struct TaskDescription
{
    explicit TaskDescription(TaskKind ofKind) : kind(ofKind) {}
    TaskDescription(const TaskDescription&) = default;
    TaskDescription& operator=(const TaskDescription&) = default;
    virtual ~TaskDescription() = default;

    TaskKind kind;
    std::uint32_t user = 0;
    sCompletion callback;
};

struct GetRankingsTaskDescription : TaskDescription
{
    GetRankingsTaskDescription() : TaskDescription(TaskKind::GetRankings) {}

    /// Hands a copy to the service; the answer comes through the callback.
    void Submit() const;

    BoardName board{};
    RequestType requestType = RequestType::Global;
    std::int32_t start = 0;
    std::int32_t count = 0;
    std::int32_t firstDetailId = 0;
    std::int32_t lastDetailId = 0;
};

enum class StatType : std::uint32_t
{
    Int32 = 0,
    Int64 = 1,
    Double = 3,
};

struct StatValue
{
    std::uint32_t id = 0; ///< The detail's column; the platform takes the values by position.
    StatType type = StatType::Int32;
    union {
        std::int32_t asInt32;
        std::int64_t asInt64 = 0;
        double asDouble;
    };
};

struct RankingWrite
{
    std::uint32_t user = 0;
    BoardName board{};
    std::uint32_t column = 0; ///< Carried, not sent.
    std::int64_t score = 0;   ///< Only the low 32 bits reach the platform.
    std::vector<StatValue> stats;
};

struct SetRankingsTaskDescription : TaskDescription
{
    SetRankingsTaskDescription() : TaskDescription(TaskKind::SetRankings) {}

    void Submit() const;

    std::vector<RankingWrite> writes;
};

struct TaskResult
{
    TaskResult(ResultSource from, ResultCode withCode, std::uint32_t forUser)
        : source(from), code(withCode), user(forUser)
    {
    }
    TaskResult(const TaskResult&) = default;
    TaskResult& operator=(const TaskResult&) = default;
    virtual ~TaskResult() = default;

    ResultSource source;
    ResultCode code;
    std::uint32_t user;
};

struct RankingDetail
{
    std::uint32_t id = 0;
    std::int32_t value = 0;
};

struct RankingEntry
{
    PlayerName name{};
    std::int32_t globalRank = 0;
    std::int64_t score = 0;
    std::int32_t position = 0;
    std::uint64_t userId = 0;
    bool isLocalUser = false;
    std::vector<RankingDetail> details;
};

/// Valid only while the callback runs: a receiver that keeps rows copies them.
struct GetRankingsTaskResult : TaskResult
{
    using TaskResult::TaskResult;

    const GetRankingsTaskDescription* request = nullptr;
    std::int32_t total = 0;
    const std::vector<RankingEntry>* rows = nullptr; ///< None when the board was not found.
};

struct SetRankingsTaskResult : TaskResult
{
    using TaskResult::TaskResult;

    std::uint32_t written = 0;
    const std::vector<TaskResult>* boards = nullptr; ///< Per-board results, which this platform leaves empty.
};

/// Hands `deliver` an answer that the service gives without the platform (source -1), of the request's own kind, so
/// that a receiver may read it as the kind it asked for.
void AnswerWithoutPlatform(const TaskDescription& request, ResultCode code, const sCompletion& deliver);

} // namespace OnlineStats
