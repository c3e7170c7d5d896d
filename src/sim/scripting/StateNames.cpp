#include "sim/scripting/StateNames.h"

#include "sim/core/AttributesManager.h"
#include "sim/core/ResourceHandle.h"
#include "sim/scripting/LoadComplaints.h"
#include "sim/stategraph/StateGraphManager.h"
#include "util/LuaObject.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace Sim
{
namespace
{

/// The types, each loaded the first time that a state is checked against it, and kept while they are plugged in.
struct sStateOwners
{
    std::string playerName;
    std::vector<std::string> typeNames;
    std::optional<cResourceHandle> player;
    std::optional<std::vector<cResourceHandle>> types;
    std::map<std::string, cResourceHandle> subjects;

    const cResourceHandle& Player()
    {
        if (!player)
            player.emplace().Set(ResourceKind::Attributes, playerName);
        return *player;
    }

    const cResourceHandle& Subject(const std::string& typeName)
    {
        const auto [found, isNew] = subjects.try_emplace(typeName);
        if (isNew)
            found->second.Set(ResourceKind::Attributes, typeName);
        return found->second;
    }

    const std::vector<cResourceHandle>& Types()
    {
        if (types)
            return *types;
        types.emplace();
        for (const std::string& name : typeNames)
            if (cResourceHandle type; type.Set(ResourceKind::Attributes, name))
                types->push_back(std::move(type));
        return *types;
    }
};

/// Set before a level loads, and only read while it loads.
sStateOwners stateOwners;

/// The item type of the subject of the actions that are loading; empty where it is not known.
thread_local std::string subjectType;

const StateGraph::cStateGraph* GraphOf(const sGameItemAttributes* type)
{
    if (!type || !type->stateGraph)
        return nullptr;
    return StateGraph::cStateGraphManager::Instance().GetById(type->stateGraph->stateFile);
}

const sGameItemAttributes* TypeOf(const cResourceHandle& type)
{
    return cAttributesManager::Instance().GetById(type.GetId());
}

bool GraphHas(const sGameItemAttributes* type, const std::string& state)
{
    const StateGraph::cStateGraph* graph = GraphOf(type);
    return graph && graph->FindState(cHashedString(state));
}

std::string Found(const std::string& key, const std::string& owner, const std::string& state)
{
    return "'" + key + "' must be a state of " + owner + ", found \"" + state + "\"";
}

} // namespace

void NoteStateOfType(const LuaObject& table, const std::string& key, cHashedString type)
{
    const std::string state = table.GetString(key);
    const sGameItemAttributes* attributes = cAttributesManager::Instance().GetById(type);
    if (!state.empty() && GraphOf(attributes) && !GraphHas(attributes, state))
        cLoadComplaints::NoteMistake(table, key, Found(key, attributes->name + "'s state graph", state));
}

void SetStateOwners(std::string playerType, std::vector<std::string> itemTypes)
{
    stateOwners = {std::move(playerType), std::move(itemTypes), {}, {}, {}};
}

void NotePlayerState(const LuaObject& table, const std::string& key)
{
    if (!stateOwners.playerName.empty() && !table.GetString(key).empty())
        NoteStateOfType(table, key, stateOwners.Player().GetId());
}

void NoteStateOfAnyType(const LuaObject& table, const std::string& key)
{
    const std::string state = table.GetString(key);
    const auto has = [&](const cResourceHandle& type) { return GraphHas(TypeOf(type), state); };
    if (!state.empty() && !stateOwners.typeNames.empty() && std::ranges::none_of(stateOwners.Types(), has))
        cLoadComplaints::NoteMistake(table, key,
                                     Found(key, "an item type's state graph", state) + ", which no state graph has");
}

cSubjectTypeScope::cSubjectTypeScope(std::string typeName) : outer(std::exchange(subjectType, std::move(typeName))) {}

cSubjectTypeScope::~cSubjectTypeScope()
{
    subjectType = std::move(outer);
}

void NoteStateOfSubject(const LuaObject& table, const std::string& key)
{
    if (subjectType.empty() || stateOwners.typeNames.empty())
        return NoteStateOfAnyType(table, key);
    NoteStateOfType(table, key, stateOwners.Subject(subjectType).GetId());
}

} // namespace Sim
