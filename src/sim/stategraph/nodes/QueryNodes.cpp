#include "sim/core/Context.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/scripting/LoadComplaints.h"
#include "sim/stategraph/nodes/NodeRegistries.h"
#include "util/BinaryReader.h"
#include "util/LuaObject.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Sim
{
namespace
{

constexpr std::size_t kMaxNameLength = 63;
constexpr std::size_t kMaxCountedTagLength = 255;

/// Only the start of an overlong name counts.
bool ReadName(const LuaObject& table, const char* key, cHashedString& name)
{
    std::string text;
    const bool found = table.Get(key, text);
    name = cHashedString(text.substr(0, kMaxNameLength));
    return found;
}

/// A named value of the context's self. One of another type counts as absent.
template <class T>
class ValStore_ParseNode : public ParseNode<T>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"ValueName", KeyKind::Name, KeyNeed::Required}};

    bool LoadFromLua(const LuaObject& table) override
    {
        return RequireField(ReadName(table, "ValueName", name), "ValueName not specified in getvalue node");
    }

    bool ReadBinary(BinaryReader& reader) override
    {
        const std::string_view text = reader.ReadStringView();
        name = cHashedString(text);
        return text.size() <= kMaxNameLength;
    }

    T Evaluate(const Context& context) const override
    {
        sValue value;
        if (context.self)
            context.self->GetValue(name, value);

        if constexpr (std::is_same_v<T, int>)
            return value.Is(ValueType::Unsigned) ? int(value.AsUnsigned()) : -1;
        else if constexpr (std::is_same_v<T, float>)
            return value.AsFloat();
        else if constexpr (std::is_same_v<T, bool>)
            return value.AsBool();
        else
            return value.AsVect2();
    }

protected:
    cHashedString name;
};

class Bool_ParseNode final : public ValStore_ParseNode<bool>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"val", KeyKind::Name, KeyNeed::Required}};

    bool LoadFromLua(const LuaObject& table) override
    {
        // A number reads as a text, and so as the name of a value that no item has.
        if (table["val"].IsNumber())
            cLoadComplaints::NoteMisread(table, "val", "the name of a yes/no value of the item, such as \"onground\"");
        return RequireField(ReadName(table, "val", name), "val not specified in bool node");
    }

    bool ReadBinary(BinaryReader&) override { return false; }
};

class HasTag_ParseNode final : public ParseNode<bool>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"tag", KeyKind::Name, KeyNeed::Required}, {"source", KeyKind::Name}};

    bool LoadFromLua(const LuaObject& table) override
    {
        table.Get("source", source);
        return RequireField(ReadName(table, "tag", tag), "hastag node needs tag field");
    }

    bool Evaluate(const Context& context) const override
    {
        bool hasTag = false;
        if (context.self)
            context.self->QueryBool(source, tag, hasTag);
        return hasTag;
    }

private:
    cHashedString tag;
    cHashedString source; ///< Who answers: "state", "spawntags", "attributes" and so on.
};

class CountTags_ParseNode final : public ParseNode<int>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"Tag", KeyKind::Name}};

    bool LoadFromLua(const LuaObject& table) override
    {
        tag = cHashedString(table.GetString("Tag", kMaxCountedTagLength));
        return true;
    }

    bool ReadBinary(BinaryReader& reader) override
    {
        tag = cHashedString(reader.ReadU32());
        return true;
    }

    int Evaluate(const Context& context) const override
    {
        return context.simulation ? int(context.simulation->GetRegistry().CountLivingWithTag(tag)) : 0;
    }

private:
    cHashedString tag;
};

/// The subject's counters, or without a subject the level's.
const cCounterSet* NearestCounters(const Context& context)
{
    if (context.subject)
        return &context.subject->State().counters;
    return context.simulation ? &context.simulation->GetCounters() : nullptr;
}

class CounterValue_ParseNode final : public ParseNode<float>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"name", KeyKind::Name, KeyNeed::Required}, {"persistent", KeyKind::Flag}};

    bool LoadFromLua(const LuaObject& table) override
    {
        table.Get("persistent", persistent);
        return RequireField(ReadName(table, "name", name), "Counter value node needs a name field");
    }

    float Evaluate(const Context& context) const override
    {
        if (persistent)
            return context.simulation ? context.simulation->GetPersistentCounters().Get(name) : 0.0f;
        const cCounterSet* counters = NearestCounters(context);
        return counters ? counters->Get(name) : 0.0f;
    }

private:
    cHashedString name;
    bool persistent = false;
};

class CounterReachedLimit_ParseNode final : public ParseNode<bool>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"name", KeyKind::Name, KeyNeed::Required}};

    bool LoadFromLua(const LuaObject& table) override
    {
        return RequireField(table.Get("name", name), "Counter reached limit node needs a name field");
    }

    bool Evaluate(const Context& context) const override
    {
        const cCounterSet* counters = NearestCounters(context);
        return counters && counters->ReachedLimit(name);
    }

private:
    cHashedString name;
};

const cPlayerInventoryComponent* FirstPlayersInventory(const Context& context)
{
    const cGameItem* player = context.simulation ? context.simulation->GetPlayerItem() : nullptr;
    return player ? player->GetInventory() : nullptr;
}

/// Asks the first player's inventory about an unlock.
template <auto kQuestion, const char* kMissingField>
class Unlock_ParseNode final : public ParseNode<bool>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"unlock", KeyKind::Unlock, KeyNeed::Required}};

    bool LoadFromLua(const LuaObject& table) override
    {
        return RequireField(table.Get("unlock", unlock), kMissingField);
    }

    bool Evaluate(const Context& context) const override
    {
        const cPlayerInventoryComponent* inventory = FirstPlayersInventory(context);
        return inventory && (inventory->*kQuestion)(unlock);
    }

private:
    cHashedString unlock;
};

constexpr char kIsUnlockedMissingField[] = "isunlocked node needs unlock field";
constexpr char kIsPurchasedMissingField[] = "ispurchased node needs unlock field";
using IsUnlocked_ParseNode = Unlock_ParseNode<&cPlayerInventoryComponent::IsUnlocked, kIsUnlockedMissingField>;
using IsPurchased_ParseNode = Unlock_ParseNode<&cPlayerInventoryComponent::IsPurchased, kIsPurchasedMissingField>;

/// Asks the subject's inventory about a named consumable, or else the selected one.
template <class T, auto kQuestion>
class Consumable_ParseNode final : public ParseNode<T>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"consumable", KeyKind::Name}};

    bool LoadFromLua(const LuaObject& table) override
    {
        table.Get("consumable", consumable);
        return true;
    }

    T Evaluate(const Context& context) const override
    {
        const cPlayerInventoryComponent* inventory = context.subject ? context.subject->GetInventory() : nullptr;
        return inventory ? T((inventory->*kQuestion)(consumable ? consumable : inventory->GetSelectedItem())) : T{};
    }

private:
    cHashedString consumable;
};

using ConsumesLeft_ParseNode = Consumable_ParseNode<float, &cPlayerInventoryComponent::GetItemCount>;
using CanUseConsumable_ParseNode = Consumable_ParseNode<bool, &cPlayerInventoryComponent::CanUseConsumable>;

} // namespace

void RegisterQueryNodes(cNodeRegistries& nodes)
{
    nodes.Add<ValStore_ParseNode<int>>(23u);
    nodes.Add<ValStore_ParseNode<float>>(24u, "getvalue");
    nodes.Add<ValStore_ParseNode<bool>>(25u);
    nodes.Add<ValStore_ParseNode<Vect2>>(26u);
    nodes.Add<CountTags_ParseNode>(27u);
    nodes.Add<IsUnlocked_ParseNode>(35u, "isunlocked");
    nodes.Add<IsPurchased_ParseNode>("ispurchased");
    nodes.Add<Bool_ParseNode>("bool");
    nodes.Add<HasTag_ParseNode>("hastag");
    nodes.Add<CounterValue_ParseNode>("countervalue");
    nodes.Add<CounterReachedLimit_ParseNode>("counterreachedlimit");
    nodes.Add<ConsumesLeft_ParseNode>("consumesleft");
    nodes.Add<CanUseConsumable_ParseNode>("canuseconsumable");
}

} // namespace Sim
