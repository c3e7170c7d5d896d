#include "sim/game/GameModeParams.h"

#include "util/FileSystem.h"
#include "util/LuaObject.h"

namespace Sim
{

cGameModeParamsManager::cGameModeParamsManager()
{
    constexpr const char* kFile = "gamemodes.lua";
    LuaObject lua;
    if (!Util::FileExists(kFile) || !lua.LoadFile(kFile))
        return;
    for (std::size_t kind = 0; kind < modes.size(); ++kind)
        lua[GameModeNames[kind]].Get("multiplierthresholds", modes[kind].multiplierThresholds);
}

} // namespace Sim
