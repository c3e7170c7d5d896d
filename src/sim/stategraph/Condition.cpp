#include "sim/stategraph/Condition.h"

#include "sim/scripting/LevelResourceContext.h"
#include "sim/scripting/LoadComplaints.h"
#include "sim/scripting/NestingGuard.h"
#include "sim/scripting/SimRegion.h"
#include "sim/stategraph/nodes/NodeRegistries.h"
#include "util/BinaryReader.h"
#include "util/Log.h"
#include "util/LuaObject.h"

#include <string>
#include <type_traits>
#include <utility>

namespace Sim
{

class cCondition
{
public:
    NodePtr<bool> root;
};

namespace
{

const cNodeRegistries& Registries()
{
    static const cNodeRegistries registries = [] {
        cNodeRegistries nodes;
        RegisterLogicNodes(nodes);
        RegisterQueryNodes(nodes);
        RegisterSelectorNodes(nodes);
        RegisterInputNodes(nodes);
        RegisterWorldNodes(nodes);
        return nodes;
    }();
    return registries;
}

cHashedString ReadKindKey(const LuaObject& table)
{
    std::uint32_t number = 0;
    return table.Get("type", number) ? cHashedString(number) : table.GetHash("type");
}

/// What a node of the type of value gives, in a designer's words.
template <class T>
const char* WhatGives()
{
    if constexpr (std::is_same_v<T, bool>)
        return "a yes/no condition";
    else if constexpr (std::is_same_v<T, Vect2>)
        return "a position";
    else if constexpr (std::is_same_v<T, SimRegion>)
        return "a region";
    else
        return "a number";
}

/// Why a kind of node that no factory of `T` has cannot be one: another type's may have it.
template <class T>
std::string WhyNotOf(cHashedString key)
{
    std::string gives;
    const auto find = [&]<class U>(const U*) {
        if (gives.empty() && Registries().Create<U>(key))
            gives = WhatGives<U>();
    };
    find(static_cast<const bool*>(nullptr));
    find(static_cast<const float*>(nullptr));
    find(static_cast<const int*>(nullptr));
    find(static_cast<const Vect2*>(nullptr));
    find(static_cast<const SimRegion*>(nullptr));
    return gives.empty() ? "is unknown here" : "gives " + gives + " where " + WhatGives<T>() + " goes";
}

} // namespace

bool RequireField(bool found, const char* complaint)
{
    if (!found)
        LogInfo(LogChannel::Game, "%s", complaint);
    return found;
}

template <class T>
NodePtr<T> LoadValueNode(const LuaObject& table)
{
    const NestingGuard<Nesting::LoadingConditions> nesting;
    if (!table || nesting.IsTooDeep())
        return nullptr;

    const cLoadComplaints::cEntry entry(table, "condition " + table.GetString("type"), "type");
    const cHashedString key = ReadKindKey(table);
    NodePtr<T> node = Registries().Create<T>(key);
    if (!key)
        LogInfo(LogChannel::Lua, "No node type specified for condition node");
    else if (!node)
        cLoadComplaints::Note("condition type '" + table.GetString("type") + "' " + WhyNotOf<T>(key));
    if (node && node->LoadFromLua(table) && !nesting.IsTooDeep())
    {
        if (const KeyDeclarations* declared = Registries().KeysOf<T>(key))
            entry.Loaded(*declared);
        return node;
    }
    cLoadComplaints::NotePlace(table.GetString(kSourceKey));
    return nullptr;
}

template <class T>
NodePtr<T> ReadValueNode(BinaryReader& reader)
{
    const NestingGuard<Nesting::LoadingConditions> nesting;
    if (nesting.IsTooDeep())
        return nullptr;
    NodePtr<T> node = Registries().Create<T>(cHashedString(reader.ReadU32()));
    return node && node->ReadBinary(reader) && reader.Ok() ? std::move(node) : nullptr;
}

template NodePtr<bool> LoadValueNode(const LuaObject&);
template NodePtr<int> LoadValueNode(const LuaObject&);
template NodePtr<float> LoadValueNode(const LuaObject&);
template NodePtr<Vect2> LoadValueNode(const LuaObject&);
template NodePtr<SimRegion> LoadValueNode(const LuaObject&);
template NodePtr<bool> ReadValueNode(BinaryReader&);
template NodePtr<int> ReadValueNode(BinaryReader&);
template NodePtr<float> ReadValueNode(BinaryReader&);
template NodePtr<Vect2> ReadValueNode(BinaryReader&);
template NodePtr<SimRegion> ReadValueNode(BinaryReader&);

bool LoadCondition(ConditionHandle& handle, const LuaObject& table)
{
    handle = std::make_shared<const cCondition>(cCondition{LoadConditionNode(table)});
    return handle->root != nullptr;
}

ConditionHandle NewCondition(const LuaObject& table)
{
    ConditionHandle handle;
    return LoadCondition(handle, table) ? handle : nullptr;
}

bool LoadOptionalCondition(ConditionHandle& handle, const LuaObject& owner, const char* key)
{
    const LuaObject table = owner.Table(key);
    return !table || LoadCondition(handle, table);
}

bool EvaluateCondition(const ConditionHandle& handle, const Context& context)
{
    return !handle || (handle->root && handle->root->Evaluate(context));
}

} // namespace Sim
