#include "platform/services/StoreFiles.h"
#include "platform/services/UserStats.h"

#include <string>

namespace Services
{
namespace
{

constexpr std::string_view kService = "stats";
constexpr std::string_view kAchievementsFile = "achievements.txt";

} // namespace

void cUserStats::LoadAchievements()
{
    const auto bytes = StoreFiles::Read(kService, kAchievementsFile);
    if (!bytes)
        return;
    std::string name;
    for (const std::uint8_t byte : *bytes)
    {
        if (byte != '\n' && byte != '\r')
            name.push_back(static_cast<char>(byte));
        else if (!name.empty())
            achievements.insert(std::exchange(name, {}));
    }
    if (!name.empty())
        achievements.insert(name);
}

void cUserStats::SetAchievement(std::string_view name)
{
    if (!name.empty() && name.find_first_of("\r\n") == std::string_view::npos)
        achievements.emplace(name);
}

bool cUserStats::StoreStats()
{
    std::string text;
    for (const std::string& name : achievements)
        text.append(name).push_back('\n');
    return StoreFiles::Write(kService, kAchievementsFile, text);
}

} // namespace Services
