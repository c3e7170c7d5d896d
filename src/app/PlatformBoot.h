#pragma once

#include "platform/window/Monitors.h"
#include "util/LogFiles.h"

#include <memory>
#include <optional>
#include <string>

class FenkSound;
namespace Services
{
class cUserStats;
}

inline constexpr const char* kGameTitle = "Vantorel";

/// What must run before the application: the file system, the log, graphics and sound. Throws cFatalError.
class cPlatformBoot
{
public:
    cPlatformBoot();
    ~cPlatformBoot();

private:
    /// Mounts the folders beside the working folder or, when the game is not there, beside the program's.
    struct sFileSystem
    {
        sFileSystem();
        ~sFileSystem();

        std::string root;
    };

    /// The platform's services over the store: achievements, boards, the user's id and friends.
    struct sPlatformClient
    {
        sPlatformClient();
        ~sPlatformClient();

        std::unique_ptr<Services::cUserStats> userStats;
    };

    struct sGraphics
    {
        sGraphics();
        ~sGraphics();

        /// Held from the display check until the window closes: a display server may reset, or be gone, once its
        /// last client has left.
        Platform::Desktop desktop;
    };

    // In the order of start-up.
    sFileSystem fileSystem;
    std::optional<db::LogFiles> logFiles;
    std::optional<sPlatformClient> platformClient;
    std::optional<sGraphics> graphics;
    std::unique_ptr<FenkSound> sound;
};
