#pragma once

#include <string>
#include <string_view>

/// The checkout's content/ folder: the text sources of the game's data.
std::string ContentFolder();

/// The game's compiled data, which the target `content` keeps up to date.
std::string BuiltDataFolder();

/// Where the build puts its programs.
std::string ProgramFolder();

/// The bytes of a file kept with the tests' sources, by its path below tests/; empty when there is none.
std::string ReadTestsFile(std::string_view path);
