#include "sim/combat/AreaEffectDef.h"

#include "util/LuaObject.h"

#include <algorithm>

namespace Sim
{
namespace
{

constexpr std::int32_t kMaxTraceSize = 200;

SimRegion LoadRegion(const LuaObject& lua)
{
    if (const LuaObject region = lua.Table("region"))
        return SimRegion::LoadLua(region);
    const Vect2 lower = lua.GetOr("lower", Vect2{});
    return SimRegion::MakeRectangle(lower, lua.GetOr("upper", Vect2{}) - lower);
}

} // namespace

void sAreaEffectDef::Load(const LuaObject& lua)
{
    lua.Get("Tags", tags);
    region = LoadRegion(lua);
    lua.Get("dynamic", dynamic);
    lua.Get("timetolive", timeToLive);

    lua.Get("trace", trace);
    lua.Get("radius", radius);
    lua.Get("offset", offset);
    traceSize = static_cast<std::size_t>(std::clamp(lua.GetOr("tracesize", 1), 1, kMaxTraceSize));

    lua.Get("applytomob", applyToMob);
    lua.Get("applytoprop", applyToProp);
    lua.Get("applytoplayer", applyToPlayer);
    lua.Get("fatal", fatal);
    lua.Get("healthrate", healthRate);
    lua.Get("enterevent", enterEvent);
    lua.Get("exitevent", exitEvent);
    lua.Get("killevent", killEvent);
}

} // namespace Sim
