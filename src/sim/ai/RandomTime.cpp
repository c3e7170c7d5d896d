#include "sim/ai/RandomTime.h"

#include "util/LuaObject.h"

namespace Sim
{
bool ReadLua(const LuaObject& lua, sRandomTime& duration)
{
    lua.Get("time", duration.time);
    lua.Get("random", duration.random);
    return lua.IsTable();
}
} // namespace Sim
