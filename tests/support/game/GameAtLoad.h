#pragma once

#include "presentation/cinematics/Choreographer.h"
#include "sound/FenkSound.h"
#include "support/game/GameLoaders.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class LevelLoadJob;

/// The game as it is when it loads a level: its file system over the game's built data with a data folder in front,
/// its managers, the sound groups of its start, and the loaders of effects, sounds and cinematics that it plugs in.
struct sGameAtLoad
{
    using Strings = std::vector<std::string>;

    explicit sGameAtLoad(const std::filesystem::path& data);
    ~sGameAtLoad();
    sGameAtLoad(const sGameAtLoad&) = delete;
    sGameAtLoad& operator=(const sGameAtLoad&) = delete;

    /// Loads "alley" as the game does, with the player's item type; the errors that the load logged, none when the
    /// level loaded. It is unloaded again before this returns.
    Strings Load();
    /// The same load, kept loaded while the job lives; `errors` are those logged.
    std::unique_ptr<LevelLoadJob> Hold(Strings& errors);
    /// The lines that the log holds with the text.
    std::ptrdiff_t Logged(std::string_view text) const;

    Strings logged;

    struct sFileSystem
    {
        ~sFileSystem();
    } fileSystem;
    FenkSound sound{Audio::Output::Null};
    sGameLoaders loaders;
    Presentation::Choreographer choreographer;
};
