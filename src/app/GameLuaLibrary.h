#pragma once

#include "sim/core/Fwd.h"
#include "util/LuaLibRegistry.h"

#include <functional>

/// The developers' commands, such as `ToggleGodMode()` and `CheckLit(x, y)`. `findSimulation` gives null while no
/// level is played; the commands that need one do nothing then.
LuaLibrary MakeGameLuaLibrary(std::function<Sim::cSimulation*()> findSimulation);
