#pragma once

#include "profile/ProfileSaveData.h"
#include "profile/ProfileSettings.h"
#include "profile/SaveFiles.h"
#include "profile/UserProfile.h"
#include "util/Message.h"
#include "util/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <span>

class AppMessageBus;

/// The single owner of the player's stored data: one profile with its two buffers, the two files they are kept in,
/// and the users whose save data changed but is not written yet. Every step is posted on the message bus. A user is
/// a handle that the screens choose; there is one profile, so it only travels in messages and the pending set.
/// Main thread only; the file work is done when a call returns.
class ProfileManagerInterface
{
public:
    enum class StorageState : std::int32_t
    {
        NotEnabled = -1,
        Enabled = 1,
    };

    /// Loads the settings at once.
    explicit ProfileManagerInterface(AppMessageBus& bus);
    virtual ~ProfileManagerInterface();
    ProfileManagerInterface(const ProfileManagerInterface&) = delete;
    ProfileManagerInterface& operator=(const ProfileManagerInterface&) = delete;

    virtual bool IsSaveDataEmpty(std::uint32_t user) const = 0;
    /// Whether a payload reads to a whole record; the empty one of a fresh profile does.
    virtual bool IsSaveDataReadable(std::span<const std::uint8_t> payload) const = 0;

    void EnableStorage(std::uint32_t user);
    void PostStorageChoice(std::uint32_t user, std::int32_t value);
    void DiscardSaveData(std::uint32_t user);
    bool IsPending(std::uint32_t user) const { return pendingSaves.contains(user); }
    /// `now`: writes user 0 whatever the storage, and forgets the rest. Else writes each pending user, once enabled.
    void FlushPendingSaves(bool now);
    void ClearPendingSaves() { pendingSaves.clear(); }

    bool SaveSettings(std::uint32_t user);
    bool SaveSaveData(std::uint32_t user);
    SaveFiles::LoadResult LoadSettings();
    SaveFiles::LoadResult LoadSaveData(std::uint32_t user);

    StorageState GetStorageState() const { return storageState; }
    /// The signed-in player's; on this platform there always is one.
    UserProfile* GetProfile() const { return profile.get(); }

protected:
    /// Whether the stored save data has been read, discarded or written over. Until then a change to the save
    /// data stays in memory, so that it cannot be written over the player's stored progress.
    bool IsSaveDataKnown() const { return saveDataKnown; }
    void AddPending(std::uint32_t user) { pendingSaves.insert(user); }
    /// Each time the settings file has been read into the profile, before anyone is told.
    virtual void OnSettingsLoaded() {}

private:
    void Post(MessageType type, std::int32_t first = 0, std::int32_t second = 0) const;
    /// `damaged` is what the log says of a damaged file, before its name.
    SaveFiles::LoadResult LoadBlock(const char* name, std::size_t blockSize, std::vector<std::uint8_t>& payload,
                                    const char* damaged, bool checkSaveData);

    AppMessageBus& bus;
    std::set<std::uint32_t> pendingSaves;
    const std::unique_ptr<UserProfile> profile;
    StorageState storageState = StorageState::NotEnabled;
    bool saveDataKnown = false;
};

/// The profile manager with its records: the one that exists, reached as the singleton.
template <class Settings, class SaveData>
class ProfileManagerInterfaceT final : public ProfileManagerInterface,
                                       public cSingleton<ProfileManagerInterfaceT<Settings, SaveData>>
{
public:
    /// The bindings that the defaults of `Settings` take; none gives the record's own.
    using BindingsSource = std::function<Input::ControlBindings()>;

    explicit ProfileManagerInterfaceT(AppMessageBus& bus, BindingsSource currentBindings = {});

    /// A record with the defaults of the moment.
    Settings MakeDefaultSettings() const;

    /// The defaults stand when nothing is stored. False when no one is signed in or the record is short.
    bool GetSettings(Settings& out) const;
    /// Writes the settings file at once; the result of the write travels in messages 30 and 31.
    bool SetSettings(std::uint32_t user, const Settings& record);
    /// False, with a fresh record, when no one is signed in or the stored record is damaged.
    bool GetSaveData(SaveData& out) const;
    /// Writes at once when `saveNow` and storage is enabled, else adds the user to the pending set.
    bool SetSaveData(std::uint32_t user, const SaveData& record, bool saveNow);
    bool IsSaveDataEmpty(std::uint32_t user) const override;
    bool IsSaveDataReadable(std::span<const std::uint8_t> payload) const override;

private:
    static bool ReadSaveData(std::span<const std::uint8_t> payload, SaveData& out);
    void OnSettingsLoaded() override { KeepKeyboardPlayable(); }
    void KeepKeyboardPlayable();

    BindingsSource currentBindings;
    bool toldOfUnplayableKeys = false; ///< The file is read again later in a start; the log says it once.
};

using ProfileManager = ProfileManagerInterfaceT<ProfileSettings, ProfileSaveData>;
extern template class ProfileManagerInterfaceT<ProfileSettings, ProfileSaveData>;

/// The player's save data, as `ProfileManager::GetSaveData` gives it; false, leaving `out` as it was, when there is
/// no profile manager.
bool ReadPlayerSaveData(ProfileSaveData& out);
/// The signed-in player's name, which heads the screens' notices; empty when there is no profile manager.
LocString PlayerDisplayName();
