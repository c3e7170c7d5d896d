#pragma once

#include "profile/ProfileSaveData.h"
#include "profile/ProfileSettings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The player's two files as the game keeps them in the store beside "users", read and written byte for byte.
namespace StoredProfile
{

using Bytes = std::vector<std::uint8_t>;

/// The host path of "users/settings.sav" or "users/savegame.sav" below a game's folder.
std::filesystem::path PathOf(const std::filesystem::path& root, const char* name);
/// None when there is no such file.
std::optional<Bytes> Read(const std::filesystem::path& root, const char* name);
void Write(const std::filesystem::path& root, const char* name, const Bytes& bytes);
/// Files that a write left half done beside the player's.
std::vector<std::string> Leftovers(const std::filesystem::path& root);

/// Its size and the first byte at which it differs from what was expected, for a failure's message.
std::string Describe(const Bytes& file, const Bytes& expected);

Bytes Pack(const ProfileSettings& settings);
Bytes Pack(const ProfileSaveData& saveData);

/// A whole block of the right size whose payload reads to its end as a record; none otherwise.
std::optional<ProfileSettings> ReadSettings(const Bytes& file);
std::optional<ProfileSaveData> ReadSaveData(const Bytes& file);

/// The settings with the music turned `steps` tenths up, as the settings screen's slider stores it.
ProfileSettings WithMusic(ProfileSettings settings, int tenths);

/// Progress that a fresh profile does not have: honour, a result, an unlock and a purchase.
ProfileSaveData SomeProgress();
/// Everything that `before` had earned is still there; the quick save and the last place played may differ.
bool KeepsProgress(const ProfileSaveData& now, const ProfileSaveData& before);

} // namespace StoredProfile
