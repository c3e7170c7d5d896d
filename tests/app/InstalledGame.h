#pragma once

#include "support/Folders.h"
#include "support/Process.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The real program in a private installation of the built game's data, started from its own folder with no display
/// to show its window on.
class InstalledGame : public testing::Test
{
protected:
    InstalledGame()
    {
        std::filesystem::remove_all(files.DataFolder());
        std::filesystem::create_directory_symlink(BuiltDataFolder(), files.DataFolder());
        std::filesystem::create_directory(files.Root() / "bin");
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }

    Process Start(std::vector<std::string> options, const std::string& program = ProgramFolder() + "/vantorel")
    {
        options.insert(options.begin(), program);
        return Process(options, files.Root() / "bin");
    }

    static bool Says(const Process& game, std::string_view text)
    {
        return game.Output().find(text) != std::string::npos;
    }
    static std::size_t CountSaid(const Process& game, std::string_view text)
    {
        const std::string output = game.Output();
        std::size_t count = 0;
        for (std::size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + text.size()))
            ++count;
        return count;
    }

    TestFiles files;
};
