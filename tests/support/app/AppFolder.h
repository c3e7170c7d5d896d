#pragma once

#include <filesystem>
#include <string_view>

/// A temporary folder laid out as an installed game: "data" is the build's game data and the program runs in "bin",
/// so that the player's "users" and the platform's "store" are written beside them. The programs run in it may come
/// and go; the folder and what they stored stay until it goes.
class AppFolder
{
public:
    /// `displaySettings` are lines for the "Settings" section of the player's display settings, as "Width=640".
    explicit AppFolder(std::string_view displaySettings = {});
    ~AppFolder();
    AppFolder(const AppFolder&) = delete;
    AppFolder& operator=(const AppFolder&) = delete;

    const std::filesystem::path& Root() const { return root; }
    std::filesystem::path ProgramFolder() const { return root / "bin"; }

private:
    std::filesystem::path root;
};
