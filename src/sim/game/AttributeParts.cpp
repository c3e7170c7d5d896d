#include "sim/ai/AIAttributes.h"
#include "sim/ai/spawning/SpawnerAttributes.h"
#include "sim/combat/CombatAttributes.h"
#include "sim/combat/TargetingAttributes.h"
#include "sim/core/AttributesManager.h"
#include "sim/core/VizAttributes.h"
#include "sim/game/FogOfWarComponent.h"
#include "sim/game/InventoryAttributes.h"
#include "sim/game/PickupComponent.h"
#include "sim/game/TeleporterComponent.h"
#include "sim/movement/AcrobaticsAttributes.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/movement/ProjectileComponent.h"
#include "sim/movement/SwingingComponent.h"
#include "sim/movement/UsableAttributes.h"
#include "sim/perception/LightingAttributes.h"
#include "sim/perception/StealthAttributes.h"
#include "sim/physics/PhysicsBodyDef.h"
#include "sim/stategraph/StateGraphManager.h"
#include "util/Log.h"
#include "util/LuaObject.h"
#include "util/ResourceReference.h"

#include <type_traits>

namespace Sim
{

namespace
{

/// A part's record has a `Load(const LuaObject&)`, which gives a bool if it can fail.
template <auto Part>
bool Read(const LuaObject& table, sGameItemAttributes& attributes)
{
    auto record = std::make_shared<std::remove_cvref_t<decltype(*(attributes.*Part))>>();
    attributes.*Part = record;
    if constexpr (std::is_void_v<decltype(record->Load(table))>)
    {
        record->Load(table);
        return true;
    }
    else
        return record->Load(table);
}

bool ReadViz(const LuaObject& table, sGameItemAttributes& attributes)
{
    auto viz = std::make_shared<sVizAttributes>();
    viz->Load(table, attributes);
    attributes.viz = std::move(viz);
    return true;
}

bool ReadStateGraph(const LuaObject& table, sGameItemAttributes& attributes)
{
    const std::string name = table.GetString("statefile");
    sStateGraphAttributes& graph = attributes.stateGraph.emplace();
    graph.stateFile = cHashedString(name);
    graph.defaultState = table.Has("defaultstate") ? table.GetHash("defaultstate") : "idle"_hash;
    table.Get("updateeverytick", graph.updateEveryTick);
    graph.graphReference = ReferenceResource<StateGraph::cStateGraphManager>(name);
    return graph.graphReference != nullptr;
}

struct sPartReader
{
    const char* key;
    bool (*read)(const LuaObject& table, sGameItemAttributes& attributes);
};

constexpr sPartReader kPartReaders[] = {
    {"viz", ReadViz},
    {"physics", Read<&sGameItemAttributes::physics>},
    {"ai", Read<&sGameItemAttributes::ai>},
    {"inventory", Read<&sGameItemAttributes::inventory>},
    {"pickup", Read<&sGameItemAttributes::pickup>},
    {"combat", Read<&sGameItemAttributes::combat>},
    {"stategraph", ReadStateGraph},
    {"grapple", Read<&sGameItemAttributes::grapple>},
    {"acrobatics", Read<&sGameItemAttributes::acrobatics>},
    {"spawner", Read<&sGameItemAttributes::spawner>},
    {"lighting", Read<&sGameItemAttributes::lighting>},
    {"teleporter", Read<&sGameItemAttributes::teleporter>},
    {"swinging", Read<&sGameItemAttributes::swinging>},
    {"targeting", Read<&sGameItemAttributes::targeting>},
    {"fogofwar", Read<&sGameItemAttributes::fogOfWar>},
    {"stealth", Read<&sGameItemAttributes::stealth>},
    {"usable", Read<&sGameItemAttributes::usable>},
    {"projectile", Read<&sGameItemAttributes::projectile>},
};

} // namespace

bool ReadAttributeParts(const LuaObject& lua, sGameItemAttributes& attributes)
{
    for (const auto& [key, read] : kPartReaders)
    {
        if (const LuaObject table = lua.Table(key); table && !read(table, attributes))
        {
            LogError(LogChannel::Game, "Item type '%s' -- failed to load its \"%s\" table", attributes.name.c_str(),
                     key);
            return false;
        }
    }
    return true;
}

} // namespace Sim
