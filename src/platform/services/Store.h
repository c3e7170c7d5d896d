#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// The platform's online services, kept here in local files. Each service has a header of its own; they share the
/// store: a host folder "store" beside the player's "users", which no mount of the file system reaches, so no
/// package or data path can name its files.
namespace Services
{

/// Opens the store in the host folder given, usually the write folder's "store". Until then, and after
/// `CloseStore`, the platform offers no services.
void OpenStore(std::string hostFolder);
void CloseStore();
bool IsStoreOpen();
/// The host path of a file of one service, such as "remote/users/settings.sav"; empty while the store is closed or
/// when the name could leave the service's folder (an absolute path, "..", a back slash or a zero byte).
std::string StorePath(std::string_view service, std::string_view name);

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
