#pragma once

#include "profile/ProfileSettings.h"

#include <cstdint>

/// The player's stored settings over the defaults of the moment. False when there is nothing to read them from.
bool ReadStoredSettings(ProfileSettings& out);
/// The record to change and store: the stored one, or the defaults when the stored one is damaged, so that storing
/// mends it. False when no profile is loaded, and nothing can be stored.
bool ReadSettingsToStore(ProfileSettings& out);
/// Writes the settings file at once, whose result comes back as message 30 or 31, and asks the application to apply
/// them when the user is the active one.
bool StoreSettings(std::uint32_t user, const ProfileSettings& settings);
