#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The platform's online services, kept here in local files. Each service has a header of its own; they share the
/// store: the folder "store" below the write folder, beside the player's "users". No mount of the file system
/// reaches it, so no package or data path can name its files.
namespace Services
{

/// Opens the store once the file system is up, removing what interrupted writes left in it. Until then, and after
/// `CloseStore`, the platform offers no services. False, with a line in the log, when its folder cannot be made;
/// the services are up all the same, and find nothing and fail every write.
bool OpenStore();
void CloseStore();
bool IsStoreOpen();

/// The host path of a file of one service, such as ("remote", "users/settings.sav"); empty while the store is
/// closed, or when the name is not a plain relative path of lower-case letters, digits and "_-./" without "..".
std::string StorePath(std::string_view service, std::string_view name);
/// Says in one line when something other than a folder stands where a service's folder, such as ("remote",
/// "users"), goes, so that nothing of it could be kept. Quiet about the store itself, which `OpenStore` names.
void CheckStoreFolder(std::string_view service, std::string_view folder);
/// Replaces a file of a service whole: a temporary file, synced and renamed. False, leaving the old file, on failure.
bool WriteStoreFile(std::string_view service, std::string_view name, std::span<const std::uint8_t> bytes);

/// What a test can do to a service; nothing in data or on the command line reaches it.
struct sServiceFaults
{
    bool absent = false;                ///< The platform does not offer the service.
    std::chrono::milliseconds delay{0}; ///< Every call waits this long first.
    bool failing = false;               ///< Every call that can fail, fails.
};

/// Waits for a fault's delay; the services call it at the start of each call.
void ApplyDelay(const sServiceFaults& faults);

} // namespace Services
