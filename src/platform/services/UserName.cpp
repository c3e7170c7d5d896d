#include "platform/services/UserName.h"

#include <pwd.h>
#include <unistd.h>

#include <array>

namespace Services
{

std::string GetSystemUserName()
{
    std::array<char, 1024> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
        return {};
    return found->pw_name;
}

} // namespace Services
