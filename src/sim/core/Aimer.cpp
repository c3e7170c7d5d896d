#include "sim/core/Aimer.h"

#include "util/LuaObject.h"

namespace Sim
{

bool ReadLua(const LuaObject& lua, sBoneRef& bone)
{
    if (!lua.IsTable())
        return false;
    bone.name = lua.GetHash("name");
    bone.skip = lua.GetOr("skip", 0u);
    bone.slot = static_cast<std::uint8_t>(lua.GetOr<std::uint32_t>("slot", sBoneRef::kAnySlot));
    return true;
}

} // namespace Sim
