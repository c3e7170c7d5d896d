#include "profile/online/TrophyManager.h"

#include "platform/services/UserStats.h"
#include "util/Log.h"
#include "util/LuaObject.h"

#include <algorithm>

void TrophyManager::Load()
{
    LuaObject file;
    // The list is plain data: it gets none of the program's functions.
    if (file.LoadFile("trophies.lua", LuaLibs::None))
        ReadTrophies(file.Table("trophies"));
}

void TrophyManager::ReadTrophies(const LuaObject& table)
{
    for (const LuaObject& entry : table.Values())
    {
        std::string name;
        if (!entry.Get("name", name))
            continue;
        name.resize(std::min(name.size(), kMaxNameLength));
        if (const cHashedString id(name); id)
            trophies.push_back({id, std::move(name)});
    }
}

void TrophyManager::AwardTrophy(std::uint32_t user, cHashedString id) const
{
    Services::cUserStats* stats = Services::GetUserStats();
    if (!stats)
        return;
    const auto found = std::ranges::find(trophies, id, &sTrophy::id);
    if (found == trophies.end())
    {
        LogInfo(LogChannel::Game, "TrophyManager::AwardTrophy -- could not find trophy '%s'", "UNK");
        return;
    }
    LogInfo(LogChannel::Game, "TrophyManager::AwardTrophy -- awarding userID %d an achievement '%s'!",
            static_cast<int>(user), "UNK");
    stats->SetAchievement(found->name);
    stats->StoreStats();
}
