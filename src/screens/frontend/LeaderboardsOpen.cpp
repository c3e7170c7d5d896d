#include "platform/services/UserStats.h"
#include "profile/ProfileManager.h"
#include "screens/frontend/LeaderboardsScreen.h"
#include "screens/frontend/UIHost.h"
#include "ui/ScreenManager.h"
#include "util/StartupOptions.h"

namespace
{

constexpr cHashedString kNotOnlineBody{0xBB356A9Fu}; // The player is not signed in to the platform.

bool HasPlatformUser()
{
    return StartupOptions().platformServices && Services::cUserStats::Exists() &&
           Services::cUserStats::Instance().GetUserId() != 0;
}

} // namespace

void OpenLevelLeaderboards(cUIHost& host, const Input::sInputEvent& event, std::uint32_t mode, cHashedString level)
{
    LeaderboardsScreen* leaderboards = host.GetLeaderboardsScreen();
    if (!HasPlatformUser() || !leaderboards)
        return host.ShowOkDialog(PlayerDisplayName(), LocString::LocStringByHash(kNotOnlineBody),
                                 std::int32_t(event.slot));
    leaderboards->Prepare(event.user, mode, level);
    leaderboards->SetController(std::int32_t(event.slot));
    host.GetManager().ActivateForm(leaderboards->GetScreenId());
}
