#pragma once

#include <span>

/// Starts up, runs frames until the game quits, and shuts down. Gives the program's exit code.
int AppMain(std::span<const char* const> arguments);
