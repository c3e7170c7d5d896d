#include "screens/frontend/StoredSettings.h"

#include "profile/ProfileManager.h"
#include "session/AppFlow.h"
#include "util/AppMessageBus.h"
#include "util/Message.h"

bool ReadStoredSettings(ProfileSettings& out)
{
    if (!ProfileManager::Exists())
        return false;
    out = ProfileManager::Instance().MakeDefaultSettings();
    return ProfileManager::Instance().GetSettings(out);
}

bool ReadSettingsToStore(ProfileSettings& out)
{
    if (ReadStoredSettings(out))
        return true;
    if (!ProfileManager::Exists() || !ProfileManager::Instance().GetProfile())
        return false;
    out = ProfileManager::Instance().MakeDefaultSettings();
    return true;
}

bool StoreSettings(std::uint32_t user, const ProfileSettings& settings)
{
    if (!ProfileManager::Instance().SetSettings(user, settings))
        return false;
    cAppFlow::Instance().GetMessageBus().Post(sMessage(MessageType::SettingsChanged, std::int32_t(user)));
    return true;
}
