#include "sim/combat/ShotDef.h"

#include "util/LuaObject.h"

namespace Sim
{
namespace
{

void LoadSquibs(const LuaObject& names, std::vector<cResourceHandle>& squibs)
{
    for (const LuaObject& name : names.Array())
        squibs.emplace_back().Set(ResourceKind::Effect, name.AsString());
}

} // namespace

void sShotDef::Load(const LuaObject& lua)
{
    lua.Get("basewidth", baseWidth);
    lua.Get("spread", spread);
    lua.Get("maxrange", maxRange);
    lua.Get("totalhits", totalHits);
    lua.Get("canhitownteam", canHitOwnTeam);
    lua.Get("ignorecollision", ignoreCollision);
    damage.Load(lua, "damage");

    LoadSquibs(lua["objectsquibs"], objectSquibs);
    LoadSquibs(lua["charactersquibs"], characterSquibs);
    LoadSquibs(lua["levelsquibs"], levelSquibs);

    tracer.Load(ResourceKind::Effect, lua, "tracer");
    lua.Get("mintracerdist", minTracerDistance);
    lua.Get("maxtracerdist", maxTracerDistance);
    lua.Get("tracerbeam", tracerBeam);

    lua.Get("bone", bone);
    lua.Get("skipbone", skipBone);
}

} // namespace Sim
