#pragma once

#include <string>

/// The checkout's content/ folder: the text sources of the game's data.
std::string ContentFolder();

/// The game's compiled data, which the target `content` keeps up to date.
std::string BuiltDataFolder();

/// Where the build puts its programs.
std::string ProgramFolder();
