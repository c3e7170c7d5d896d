#include "profile/CampaignManager.h"

#include "profile/CatalogueEntries.h"

#include <cstdio>

namespace
{

constexpr std::size_t kMaxSealsPath = 255;

std::set<std::uint32_t> ReadNames(const LuaObject& list)
{
    std::set<std::uint32_t> names;
    for (const LuaObject& name : list.Array())
        if (name.IsString())
            names.insert(name.AsHash().value);
    return names;
}

/// Numbers or numeric texts; anything else counts as 0. Entries after the third are ignored.
std::array<std::int32_t, 3> ReadGrades(const LuaObject& list)
{
    std::array<std::int32_t, 3> grades{};
    for (std::size_t i = 0; i < grades.size(); ++i)
        list[static_cast<int>(i + 1)].As(grades[i]);
    return grades;
}

std::array<std::uint32_t, CampaignManager::sLevel::kBonusCount> ReadScoreBonus(const LuaObject& table)
{
    std::array<std::uint32_t, CampaignManager::sLevel::kBonusCount> bonus{};
    const char* keys[] = {"undetected", "distracted", "noalarm", "nokill"};
    for (std::size_t i = 0; i < bonus.size(); ++i)
        table.Get(keys[i], bonus[i]);
    return bonus;
}

std::vector<CampaignManager::sSeal> ReadSeals(const std::string& filename)
{
    std::vector<CampaignManager::sSeal> seals;
    std::string path = "levels/" + filename + "/objectives.lua";
    if (path.size() > kMaxSealsPath)
        return seals;
    LuaObject file;
    if (!file.LoadFile(path))
        return seals;
    for (const LuaObject& entry : file.Table("Seals").Array())
        seals.push_back({entry.GetHash("name"), "seals/" + entry.GetString("icon") + ".tex",
                         LocString::FromLua(entry, "description")});
    return seals;
}

CampaignManager::sLevel ReadLevel(const LuaObject& entry, const cTagSet& packageTags)
{
    CampaignManager::sLevel level;
    level.id = entry.GetHash("id");
    level.name = LocString::FromLua(entry, "name");
    level.description = LocString::FromLua(entry, "description");
    entry.Get("world", level.world);
    entry.Get("level", level.levelNumber);
    level.filename = entry.GetString("filename");
    level.image = entry.GetString("image");
    level.movie = entry.GetString("movie");
    level.background = entry.GetString("bg");
    level.selectionOn = entry.GetString("selection_on");
    level.selectionOff = entry.GetString("selection_off");
    level.costume = entry.GetHash("costume");
    level.requireUnlock = entry.GetHash("require_unlock");
    level.suggestUnlock = entry.GetHash("suggest_unlock");
    entry.Get("fadein", level.fadeIn);
    entry.Get("fadeout", level.fadeOut);
    entry.Get("tags", level.tags);
    level.tags.AddAll(packageTags);
    entry.Get("complete_time", level.completeTime);
    entry.Get("par_multiplier", level.parMultiplier);
    level.grades = ReadGrades(entry.Table("grades"));
    level.scoreBonus = ReadScoreBonus(entry.Table("score_bonus"));
    level.seals = ReadSeals(level.filename);
    return level;
}

CampaignManager::sWorld ReadWorld(const LuaObject& entry, const cTagSet& packageTags)
{
    CampaignManager::sWorld world;
    world.name = LocString::FromLua(entry, "name");
    world.background = entry.GetString("bg");
    world.foreground = entry.GetString("fg");
    world.menuBackground = entry.GetString("menubg");
    for (const LuaObject& option : entry.Table("menufgoptions").Array())
        world.menuForegroundOptions.push_back(option.AsString());
    entry.Get("tags", world.tags);
    world.tags.AddAll(packageTags);
    return world;
}

std::vector<CampaignManager::sLevelRewards> ReadLevelRewards(const LuaObject& list, std::string_view file)
{
    std::vector<CampaignManager::sLevelRewards> rewards;
    const std::vector<LuaObject> entries = list.Array();
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        if (!entries[i].Has("level"))
        {
            LogSkippedEntry({"CampaignManager::ReadCampaigns", file, "levels", "level"}, i + 1);
            continue;
        }
        rewards.push_back({entries[i].GetHash("level"), ReadNames(entries[i].Table("unlocks")),
                           ReadNames(entries[i].Table("purchases"))});
    }
    return rewards;
}

} // namespace

void CampaignManager::ReadCampaigns(const LuaObject& table, const cTagSet& packageTags, std::string_view file)
{
    for (const LuaObject& entry : table.Table("Campaigns").Array())
    {
        sCampaign& campaign = campaigns.emplace_back();
        campaign.name = entry.GetHash("name");
        campaign.displayName = LocString::FromLua(entry, "display_name");
        campaign.displayTitle = LocString::FromLua(entry, "display_name");
        entry.Get("tags", campaign.tags);
        campaign.tags.AddAll(packageTags);
        campaign.levels = ReadLevelRewards(entry.Table("levels"), file);
    }
}

void CampaignManager::ReadWorldsAndLevels(const LuaObject& table, const cTagSet& packageTags)
{
    for (const LuaObject& entry : table.Table("Worlds").Array())
        worlds.push_back(ReadWorld(entry, packageTags));
    for (const LuaObject& entry : table.Table("Levels").Array())
        levels.push_back(ReadLevel(entry, packageTags));
}
