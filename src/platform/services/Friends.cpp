#include "platform/services/StoreFiles.h"
#include "platform/services/UserName.h"
#include "platform/services/UserStats.h"

#include <charconv>
#include <string>

namespace Services
{
namespace
{

constexpr std::string_view kService = "user";
constexpr std::string_view kFriendsFile = "friends.txt";

/// "<id> <name>"; false for anything else.
bool ParseFriend(std::string_view line, UserId& id, std::string& name)
{
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), id);
    if (error != std::errc() || id == 0 || end == line.data() + line.size() || *end != ' ')
        return false;
    name.assign(end + 1, line.data() + line.size());
    return true;
}

} // namespace

void cUserStats::LoadFriends()
{
    const auto bytes = StoreFiles::Read(kService, kFriendsFile);
    if (!bytes)
        return;
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    for (std::size_t start = 0; start < text.size();)
    {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        UserId id = 0;
        if (std::string name; ParseFriend(line, id, name))
            friends.emplace(id, std::move(name));
        start = end + 1;
    }
}

std::string cUserStats::GetPersonaName(UserId user) const
{
    if (user == userId)
        return GetSystemUserName();
    const auto found = friends.find(user);
    return found != friends.end() ? found->second : std::to_string(user);
}

} // namespace Services
