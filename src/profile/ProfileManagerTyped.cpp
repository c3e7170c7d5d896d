#include "profile/ProfileManager.h"

#include "input/KeyboardInputController.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/Log.h"

#include <utility>

template <class Settings, class SaveData>
ProfileManagerInterfaceT<Settings, SaveData>::ProfileManagerInterfaceT(AppMessageBus& bus,
                                                                       BindingsSource currentBindings)
    : ProfileManagerInterface(bus), currentBindings(std::move(currentBindings))
{
    // The base's first load could not reach this class yet.
    KeepKeyboardPlayable();
}

// Bindings that bind no key to moving or to pausing leave a keyboard player no way on and no way out of a level;
// a pad's bindings stored as the keyboard's did. The keyboard's own defaults take their place in the loaded record,
// which the next accept of the settings stores.
template <class Settings, class SaveData>
void ProfileManagerInterfaceT<Settings, SaveData>::KeepKeyboardPlayable()
{
    UserProfile* profile = GetProfile();
    if (!profile || profile->settings.empty())
        return;
    Settings stored(Input::KeyboardDefaultBindings());
    BinaryReader reader(profile->settings);
    stored.Deserialize(reader);
    if (!reader.Ok() || Input::CanMoveAndPause(stored.bindings))
        return;
    stored.bindings = Input::KeyboardDefaultBindings();
    BinaryWriter writer;
    stored.Serialize(writer);
    profile->settings = writer.TakeBytes();
    if (std::exchange(toldOfUnplayableKeys, true))
        return;
    LogInfo(LogChannel::Game, "'%s' binds no key to moving or to pausing: the keyboard takes its default keys.",
            SaveFiles::kSettingsName);
}

template <class Settings, class SaveData>
Settings ProfileManagerInterfaceT<Settings, SaveData>::MakeDefaultSettings() const
{
    return currentBindings ? Settings(currentBindings()) : Settings();
}

template <class Settings, class SaveData>
bool ProfileManagerInterfaceT<Settings, SaveData>::GetSettings(Settings& out) const
{
    out = MakeDefaultSettings();
    const UserProfile* profile = GetProfile();
    if (!profile)
        return false;
    if (profile->settings.empty())
        return true;
    BinaryReader reader(profile->settings);
    out.Deserialize(reader);
    return reader.Ok();
}

template <class Settings, class SaveData>
bool ProfileManagerInterfaceT<Settings, SaveData>::SetSettings(std::uint32_t user, const Settings& record)
{
    UserProfile* profile = GetProfile();
    if (!profile)
        return false;
    BinaryWriter writer;
    record.Serialize(writer);
    profile->settings = writer.TakeBytes();
    SaveSettings(user);
    return true;
}

template <class Settings, class SaveData>
bool ProfileManagerInterfaceT<Settings, SaveData>::ReadSaveData(std::span<const std::uint8_t> payload, SaveData& out)
{
    out = SaveData();
    if (payload.empty())
        return true;
    BinaryReader reader(payload);
    out.Deserialize(reader);
    if (reader.Ok())
        return true;
    out = SaveData();
    return false;
}

template <class Settings, class SaveData>
bool ProfileManagerInterfaceT<Settings, SaveData>::GetSaveData(SaveData& out) const
{
    out = SaveData();
    const UserProfile* profile = GetProfile();
    return profile && ReadSaveData(profile->saveData, out);
}

template <class Settings, class SaveData>
bool ProfileManagerInterfaceT<Settings, SaveData>::IsSaveDataReadable(std::span<const std::uint8_t> payload) const
{
    SaveData record;
    return ReadSaveData(payload, record);
}

template <class Settings, class SaveData>
bool ProfileManagerInterfaceT<Settings, SaveData>::SetSaveData(std::uint32_t user, const SaveData& record, bool saveNow)
{
    UserProfile* profile = GetProfile();
    if (!profile)
        return false;
    BinaryWriter writer;
    record.Serialize(writer);
    profile->saveData = writer.TakeBytes();
    if (!IsSaveDataKnown())
        return true; // The load that follows replaces it.
    if (saveNow && GetStorageState() != StorageState::NotEnabled)
        SaveSaveData(user);
    else
        AddPending(user);
    return true;
}

template <class Settings, class SaveData>
bool ProfileManagerInterfaceT<Settings, SaveData>::IsSaveDataEmpty(std::uint32_t /*user*/) const
{
    SaveData record;
    if (!GetSaveData(record))
        return true;
    return record.levelResults[0].empty() && record.statCounters.empty() && record.unlocked.empty() &&
           record.purchased.empty() && record.honour == 0 && record.honourTotal == 0;
}

template class ProfileManagerInterfaceT<ProfileSettings, ProfileSaveData>;

bool ReadPlayerSaveData(ProfileSaveData& out)
{
    return ProfileManager::Exists() && ProfileManager::Instance().GetSaveData(out);
}

LocString PlayerDisplayName()
{
    const UserProfile* profile = ProfileManager::Exists() ? ProfileManager::Instance().GetProfile() : nullptr;
    return profile ? profile->GetDisplayName() : LocString();
}
