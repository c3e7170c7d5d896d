#include "profile/ProfileManager.h"

#include "util/AppMessageBus.h"
#include "util/Log.h"

using SaveFiles::LoadResult;

ProfileManagerInterface::ProfileManagerInterface(AppMessageBus& bus)
    : bus(bus), profile(std::make_unique<UserProfilePC>())
{
    SaveFiles::CheckPlayerFolder();
    LoadSettings();
}

ProfileManagerInterface::~ProfileManagerInterface() = default;

void ProfileManagerInterface::Post(MessageType type, std::int32_t first, std::int32_t second) const
{
    bus.Post(sMessage(type, first, second));
}

void ProfileManagerInterface::EnableStorage(std::uint32_t user)
{
    const StorageState old = std::exchange(storageState, StorageState::Enabled);
    sMessage message(MessageType::StorageEnabled, static_cast<std::int32_t>(user), 0);
    message.arguments[2] = static_cast<std::int32_t>(old);
    message.arguments[3] = static_cast<std::int32_t>(storageState);
    message.flags = {true, false}; // A load may follow.
    bus.Post(std::move(message));
}

void ProfileManagerInterface::PostStorageChoice(std::uint32_t user, std::int32_t value)
{
    Post(MessageType::StorageChosen, static_cast<std::int32_t>(user), value);
}

void ProfileManagerInterface::DiscardSaveData(std::uint32_t user)
{
    profile->saveData.clear();
    pendingSaves.erase(user);
    saveDataKnown = true;
}

void ProfileManagerInterface::FlushPendingSaves(bool now)
{
    if (now)
    {
        SaveSaveData(0);
        pendingSaves.clear();
        return;
    }
    if (storageState == StorageState::NotEnabled)
        return;
    while (!pendingSaves.empty())
        SaveSaveData(pendingSaves.extract(pendingSaves.begin()).value());
}

bool ProfileManagerInterface::SaveSettings(std::uint32_t user)
{
    LogInfo(LogChannel::Game, "ProfileManagerInterface::SaveSettings -- saving settings to '%s' (%u bytes)",
            SaveFiles::kSettingsName, static_cast<unsigned>(profile->settings.size()));
    Post(MessageType::StorageBusy);
    const std::vector<std::uint8_t> block = SaveFiles::Pack(profile->settings, SaveFiles::kSettingsBlockSize);
    const bool saved = !block.empty() && SaveFiles::WriteSaveFile(SaveFiles::kSettingsName, block) == 0;
    LogInfo(LogChannel::Game, saved ? "\tSuccess." : "\tSave failed.");
    Post(saved ? MessageType::SettingsWritten : MessageType::SettingsWriteFailed, static_cast<std::int32_t>(user),
         saved ? 0 : 1);
    Post(MessageType::StorageIdle);
    return saved;
}

bool ProfileManagerInterface::SaveSaveData(std::uint32_t user)
{
    saveDataKnown = true;
    LogInfo(LogChannel::Game, "ProfileManagerInterface::SaveSaveData -- saving data to '%s' (%u bytes)",
            SaveFiles::kSaveDataName, static_cast<unsigned>(profile->saveData.size()));
    Post(MessageType::SaveDataWriteStarted, static_cast<std::int32_t>(user));
    Post(MessageType::StorageBusy);
    const std::vector<std::uint8_t> block = SaveFiles::Pack(profile->saveData, SaveFiles::kSaveDataBlockSize);
    const std::int32_t result = block.empty() ? 1 : SaveFiles::WriteSaveFile(SaveFiles::kSaveDataName, block);
    LogInfo(LogChannel::Game, result == 0 ? "\tSuccess." : "\tSave failed.");
    Post(MessageType::StorageIdle);
    Post(result == 0 ? MessageType::SaveDataWritten : MessageType::SaveDataWriteFailed, static_cast<std::int32_t>(user),
         result);
    return result == 0;
}

LoadResult ProfileManagerInterface::LoadBlock(const char* name, std::size_t blockSize,
                                              std::vector<std::uint8_t>& payload, const char* damaged,
                                              bool checkSaveData)
{
    payload.clear();
    std::vector<std::uint8_t> block(blockSize);
    LoadResult result = SaveFiles::ReadSaveFile(name, block);
    // Progress that does not read would pass for a fresh profile and be written over by the next save: it is
    // damaged, and the player decides what becomes of it.
    if (result == LoadResult::Success &&
        (!SaveFiles::Unpack(block, payload) || (checkSaveData && !IsSaveDataReadable(payload))))
    {
        payload.clear();
        result = LoadResult::Damaged;
    }
    // A file of the wrong size is damaged too, and must not read in the log as the first start's missing one.
    if (result == LoadResult::Damaged)
        LogInfo(LogChannel::Game, "%s: '%s'.", damaged, name);
    LogInfo(LogChannel::Game, result == LoadResult::Success ? "\tSuccess." : "\tLoad failed.");
    return result;
}

LoadResult ProfileManagerInterface::LoadSettings()
{
    LogInfo(LogChannel::Game, "ProfileManagerInterface::LoadSettings -- loading settings from '%s'",
            SaveFiles::kSettingsName);
    Post(MessageType::LoadStarted, 0);
    const LoadResult result = LoadBlock(SaveFiles::kSettingsName, SaveFiles::kSettingsBlockSize, profile->settings,
                                        "\tSave settings are damaged", false);
    OnSettingsLoaded();
    Post(MessageType::LoadFinished, 0, static_cast<std::int32_t>(result));
    Post(MessageType::SettingsChanged, 0);
    return result;
}

LoadResult ProfileManagerInterface::LoadSaveData(std::uint32_t user)
{
    LogInfo(LogChannel::Game, "ProfileManagerInterface::LoadSaveData -- loading data from '%s'",
            SaveFiles::kSaveDataName);
    Post(MessageType::LoadStarted, static_cast<std::int32_t>(user));
    Post(MessageType::StorageBusy);
    const LoadResult result = LoadBlock(SaveFiles::kSaveDataName, SaveFiles::kSaveDataBlockSize, profile->saveData,
                                        "\tSaved data is damaged", true);
    saveDataKnown |= result == LoadResult::Success || result == LoadResult::Missing;
    Post(MessageType::LoadFinished, static_cast<std::int32_t>(user), static_cast<std::int32_t>(result));
    Post(MessageType::StorageIdle);
    return result;
}
