#include "profile/online/Leaderboards.h"

#include "profile/online/OnlineStatsManager.h"
#include "util/Log.h"
#include "util/LuaObject.h"

#include <algorithm>

namespace Leaderboards
{
namespace
{

constexpr std::string_view kFile = "leaderboards.lua";
constexpr std::size_t kMaxBoardName = 64;
constexpr std::array<const char*, kModeCount> kModeNames = {"normal", "plus"};
constexpr std::int32_t kPageRows = 100;
constexpr std::int32_t kPostGameFirstDetail = 1;
constexpr std::int32_t kPostGameLastDetail = 12;

std::vector<LeaderboardDefinition> definitions;

std::string ReadBoardName(const LuaObject& boards, const char* key, std::string_view file, std::size_t entry)
{
    std::string name = boards.GetString(key);
    if (name.size() > kMaxBoardName)
    {
        LogError(LogChannel::Load,
                 "Leaderboards::ReadDefinitions -- '%.*s' entry %zu: board name '%s' cut to %zu characters",
                 static_cast<int>(file.size()), file.data(), entry, name.c_str(), kMaxBoardName);
        name.resize(kMaxBoardName);
    }
    return name;
}

sModeBoards ReadMode(const LuaObject& boards, std::string_view file, std::size_t entry)
{
    sModeBoards mode;
    boards.Get("column", mode.column);
    mode.complete = ReadBoardName(boards, "complete", file, entry);
    mode.checkPoint1 = ReadBoardName(boards, "checkPoint1", file, entry);
    mode.checkPoint2 = ReadBoardName(boards, "checkPoint2", file, entry);
    return mode;
}

} // namespace

void Load()
{
    definitions.clear();
    LuaObject file;
    if (file.LoadFile(kFile))
        ReadDefinitions(file, {}, kFile);
}

void ReadDefinitions(const LuaObject& table, const cTagSet& tags, std::string_view file)
{
    const LuaObject store = table.Table("Leaderboards").Table("Store");
    std::size_t entry = 0;
    for (const LuaObject& definition : store.Values())
    {
        ++entry;
        LeaderboardDefinition read;
        read.id = definition.GetHash("name");
        read.tags.AddAll(tags);
        for (std::uint32_t mode = 0; mode < kModeCount; ++mode)
            if (const LuaObject boards = definition.Table(kModeNames[mode]))
                read.modes[mode] = ReadMode(boards, file, entry);
        definitions.push_back(std::move(read));
    }
}

void RemoveTagged(const cTagSet& tags)
{
    std::erase_if(definitions,
                  [&](const LeaderboardDefinition& definition) { return definition.tags.ContainsAny(tags); });
}

void Clear()
{
    definitions.clear();
    definitions.shrink_to_fit();
}

const std::vector<LeaderboardDefinition>& GetDefinitions()
{
    return definitions;
}

OnlineStats::BoardName GetBoardName(cHashedString id, std::uint32_t mode)
{
    OnlineStats::BoardName name{};
    if (mode >= kModeCount)
        return name;
    for (const LeaderboardDefinition& definition : definitions)
    {
        if (definition.id != id)
            continue;
        OnlineStats::CopyText(name, definition.modes[mode].complete);
        if (name[0] != '\0')
            break;
    }
    return name;
}

bool HasBoard(cHashedString id, std::uint32_t mode)
{
    return GetBoardName(id, mode)[0] != '\0';
}

std::int32_t GetColumn(cHashedString id, std::uint32_t mode)
{
    if (!id || mode >= kModeCount)
        return 0;
    const auto found = std::ranges::find(definitions, id, &LeaderboardDefinition::id);
    return found == definitions.end() ? 0 : found->modes[mode].column;
}

void MakeScoreWrite(OnlineStats::RankingWrite& out, std::uint32_t user, cHashedString id, std::uint32_t mode,
                    std::int32_t score)
{
    out.user = user;
    out.board = GetBoardName(id, mode);
    out.column = 0;
    out.score = score;
    out.stats.clear();
}

void RequestPostGameRankings(std::uint32_t user, std::uint32_t mode, OnlineStats::sCompletion callback)
{
    OnlineStats::GetRankingsTaskDescription request;
    request.user = user;
    request.callback = callback;
    request.board = GetBoardName(kOverallBoard, mode);
    request.requestType = OnlineStats::RequestType::AroundUser;
    request.start = 0;
    request.count = 0;
    request.firstDetailId = kPostGameFirstDetail;
    request.lastDetailId = kPostGameLastDetail;
    request.Submit();
}

void RequestRankings(OnlineStats::sCompletion callback, std::uint32_t user, const OnlineStats::BoardName& board,
                     OnlineStats::RequestType requestType, std::int32_t start)
{
    OnlineStats::GetRankingsTaskDescription request;
    request.user = user;
    request.callback = callback;
    request.board = board;
    request.requestType = requestType;
    request.start = start;
    request.count = kPageRows;
    request.firstDetailId = 0;
    request.lastDetailId = 0;
    request.Submit();
}

} // namespace Leaderboards
