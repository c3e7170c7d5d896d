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
    /// Mounts the folders of the game's root, found beside the working folder or else beside the program's.
    struct sFileSystem
    {
        explicit sFileSystem(const std::string& root);
        ~sFileSystem();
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

    // In the order of start-up. The log opens first, so that it has what mounting the folders tidies or finds amiss.
    std::string root;
    std::optional<db::LogFiles> logFiles;
    std::optional<sFileSystem> fileSystem;
    std::optional<sPlatformClient> platformClient;
    std::optional<sGraphics> graphics;
    std::unique_ptr<FenkSound> sound;
};
