#pragma once

#include "util/LogFiles.h"

#include <memory>
#include <optional>
#include <string>

namespace Platform
{
class Window;
}

inline constexpr const char* kGameTitle = "Vantorel";

/// What must run before the application: the file system, the log, graphics and sound. Throws cFatalError.
class cPlatformBoot
{
public:
    cPlatformBoot();
    ~cPlatformBoot();

    Platform::Window& GetWindow() const { return *window; }

private:
    /// Mounts the folders beside the working folder or, when the game is not there, beside the program's.
    struct sFileSystem
    {
        sFileSystem();
        ~sFileSystem();

        std::string root;
    };

    void StartGraphics();

    // In the order of start-up.
    sFileSystem fileSystem;
    std::optional<db::LogFiles> logFiles;
    std::unique_ptr<Platform::Window> window;
};
