#include "profile/UserProfile.h"

#include "platform/services/UserName.h"

namespace
{

/// The longest name that the profile takes; a longer one is not shown.
constexpr std::size_t kMaxNameLength = 254;

} // namespace

UserProfilePC::UserProfilePC()
{
    const std::string name = Services::GetSystemUserName();
    displayName = LocString::FromText(name.size() <= kMaxNameLength ? name.c_str() : "");
}
