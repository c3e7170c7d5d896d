#include "contentbuild/scripting/ScriptingGuide.h"
#include "sim/scripting/SimRegion.h"
#include "sim/stategraph/ParseNode.h"
#include "support/sim/LevelBuild.h"
#include "util/LuaObject.h"
#include "util/Vect2.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Sim::KeyKind;
using Sim::KeyNeed;
using Sim::sKeyDecl;

constexpr const char* kRegion = "{ Type = 2, Position = { 900, 500 }, Size = { 100, 100 } }";

/// A value of the kind, as a constant holds it.
std::string ValueOf(NodeValue value)
{
    switch (value)
    {
    case NodeValue::YesNo:
        return "true";
    case NodeValue::Whole:
    case NodeValue::Number:
        return "1";
    case NodeValue::Point:
        return "{ 900, 500 }";
    default:
        return kRegion;
    }
}

/// A node of each kind of value that holds whatever is asked of it.
std::string ConstantNode(NodeValue value)
{
    switch (value)
    {
    case NodeValue::YesNo:
        return "{ type = 18, val = true }";
    case NodeValue::Whole:
        return "{ type = 16, val = 1 }";
    case NodeValue::Number:
        return "{ type = 17, val = 1 }";
    case NodeValue::Point:
        return "{ type = 19, val = { 900, 500 } }";
    default:
        return std::string("{ type = 20, Value = ") + kRegion + " }";
    }
}

/// A yes/no condition that asks the node: as it is, by comparing it with itself, or by whether the point lies in the
/// region.
std::string AsYesNo(const std::string& node, NodeValue value)
{
    switch (value)
    {
    case NodeValue::YesNo:
        return node;
    case NodeValue::Whole:
        return "{ type = 4, lnode = " + node + ", rnode = " + ConstantNode(value) + " }";
    case NodeValue::Number:
        return "{ type = 5, lnode = " + node + ", rnode = " + ConstantNode(value) + " }";
    case NodeValue::Point:
        return "{ type = 15, lnode = " + node + ", rnode = " + ConstantNode(NodeValue::Region) + " }";
    default:
        return "{ type = 15, lnode = " + ConstantNode(NodeValue::Point) + ", rnode = " + node + " }";
    }
}

template <class T>
bool Loads(const std::string& node)
{
    return Sim::LoadValueNode<T>(LuaObject::Evaluate(node)) != nullptr;
}

bool Loads(const std::string& node, NodeValue value)
{
    switch (value)
    {
    case NodeValue::YesNo:
        return Loads<bool>(node);
    case NodeValue::Whole:
        return Loads<int>(node);
    case NodeValue::Number:
        return Loads<float>(node);
    case NodeValue::Point:
        return Loads<Vect2>(node);
    default:
        return Loads<SimRegion>(node);
    }
}

/// Writes the tables that try one key each of a kind beside only its required keys, in a level's words.
class cKeyWriter
{
public:
    cKeyWriter(const sGameKind& kind, const sGuideRow& row) : kind(kind), row(row) {}

    /// The table that tries the key at `path` (a key, or a key and one of the table that it holds).
    std::string Table(const std::vector<const sKeyDecl*>& path) const
    {
        const std::string fields = Fields(kind.keys, path.front(), path.size() > 1 ? path[1] : nullptr);
        if (kind.isCheckpoint)
            return "checkpoint{ " + fields + "}";
        if (!kind.isCondition)
            return "{ Type = " + TypeOf(kind) + ", " + fields + "}";
        return "{ Type = \"spawntrigger\", Actions = {}, Condition = " +
               AsYesNo("{ type = " + TypeOf(kind) + ", " + fields + "}", kind.value) + " }";
    }

private:
    static std::string TypeOf(const sGameKind& kind)
    {
        const bool isNumber = std::ranges::all_of(kind.type, [](unsigned char letter) { return std::isdigit(letter); });
        return isNumber ? kind.type : "\"" + kind.type + "\"";
    }

    /// The required keys of a table, and the one tried, which holds `inner` when it is given.
    std::string Fields(Sim::KeyDeclarations keys, const sKeyDecl* tried, const sKeyDecl* inner) const
    {
        std::string fields;
        for (const sKeyDecl& key : keys)
            if (key.need == KeyNeed::Required && &key != tried)
                fields += Field(key, nullptr);
        return tried ? fields + Field(*tried, inner) : fields;
    }

    /// `name = value, `; for a table or a list, with `inner` tried inside it beside its required keys.
    std::string Field(const sKeyDecl& key, const sKeyDecl* inner) const
    {
        std::string name(key.name);
        if (name.ends_with('#'))
            name.back() = '1';
        return name + " = " + Value(key, inner) + ", ";
    }

    std::string Value(const sKeyDecl& key, const sKeyDecl* inner) const
    {
        switch (key.kind)
        {
        case KeyKind::Any:
            return kind.isCondition ? ValueOf(kind.value) : "1";
        case KeyKind::Number:
        case KeyKind::NumberOrName:
            return "1";
        case KeyKind::Flag:
            return "true";
        case KeyKind::Name:
            return "\"tried\"";
        case KeyKind::Names:
            return "{ \"tried\" }";
        case KeyKind::Text:
            return "\"#level_countinghouse\"";
        case KeyKind::Word:
            return "\"" + FirstWord(key) + "\"";
        case KeyKind::Point:
            return "{ 900, 500 }";
        case KeyKind::Points:
            return "{ { 900, 500 }, { 1000, 500 }, { 950, 600 } }";
        case KeyKind::Colour:
            return "{ 255, 128, 0, 255 }";
        case KeyKind::Region:
            return kRegion;
        case KeyKind::Actions:
            return "{}";
        case KeyKind::Action:
            return "{ Type = \"bp\" }";
        case KeyKind::Condition:
            return kind.isCondition ? ChildNode(key) : ConstantNode(NodeValue::YesNo);
        case KeyKind::Conditions:
            return "{ " + ConstantNode(NodeValue::YesNo) + " }";
        case KeyKind::Table:
            return "{ " + Fields(key.inner, inner, nullptr) + "}";
        case KeyKind::List:
            return "{ { " + Fields(key.inner, inner, nullptr) + "} }";
        default:
            return "\"" + NameOf(key.kind) + "\"";
        }
    }

    /// Names that content/ gives, in a group of sounds that every level loads.
    static std::string NameOf(KeyKind kind)
    {
        static const std::map<KeyKind, std::string> kNames = {{KeyKind::ItemType, "guard"},
                                                              {KeyKind::StateName, "idle"},
                                                              {KeyKind::Sound, "props/pickup"},
                                                              {KeyKind::MusicCue, "alarm"},
                                                              {KeyKind::Effect, "words"},
                                                              {KeyKind::PegEffect, "glow"},
                                                              {KeyKind::Cinematic, "opening"},
                                                              {KeyKind::Unlock, "scroll_founder"},
                                                              {KeyKind::Commentary, "foundry_street"},
                                                              {KeyKind::Camera, "stealthkill"},
                                                              {KeyKind::Hint, "move"}};
        return kNames.at(kind);
    }

    /// The first word that the guide lists for the key, at any depth of the row.
    std::string FirstWord(const sKeyDecl& key) const
    {
        std::vector<const sGuideKey*> keys;
        for (const sGuideKey& given : row.keys)
            keys.push_back(&given);
        for (std::size_t at = 0; at < keys.size(); ++at)
        {
            if (keys[at]->name == key.name && !keys[at]->words.empty())
                return keys[at]->words.front();
            for (const sGuideKey& inner : keys[at]->inner)
                keys.push_back(&inner);
        }
        return "none listed";
    }

    /// A node of the kind of value that the condition's key takes, tried in turn beside each kind for the others.
    std::string ChildNode(const sKeyDecl& key) const
    {
        if (others)
            return ConstantNode(*others);
        constexpr NodeValue kValues[] = {NodeValue::YesNo, NodeValue::Whole, NodeValue::Number, NodeValue::Point,
                                         NodeValue::Region};
        for (const NodeValue value : kValues)
            for (const NodeValue other : kValues)
            {
                others = other;
                std::string fields;
                for (const sKeyDecl& required : kind.keys)
                    if (required.need == KeyNeed::Required && &required != &key)
                        fields += Field(required, nullptr);
                others.reset();
                const std::string node = "{ type = " + TypeOf(kind) + ", " + fields + std::string(key.name) + " = " +
                                         ConstantNode(value) + " }";
                if (Loads(node, kind.value))
                    return ConstantNode(value);
            }
        return ConstantNode(NodeValue::YesNo);
    }

    const sGameKind& kind;
    const sGuideRow& row;
    mutable std::optional<NodeValue> others; ///< While a key's node is chosen, that of the other nodes.
};

/// Every key of the kind that the guide gives, and every key of each table that one of them holds.
std::vector<std::vector<const sKeyDecl*>> KeysToTry(const sGameKind& kind, const sGuideRow& row)
{
    std::vector<std::vector<const sKeyDecl*>> paths;
    for (const sGuideKey& given : row.keys)
    {
        const auto key = std::ranges::find(kind.keys, given.name, &sKeyDecl::name);
        if (key == kind.keys.end())
            continue;
        paths.push_back({&*key});
        for (const sGuideKey& inner : given.inner)
            if (const auto nested = std::ranges::find(key->inner, inner.name, &sKeyDecl::name);
                nested != key->inner.end())
                paths.push_back({&*key, &*nested});
    }
    return paths;
}

// A key that the guide gives builds on its own, whatever else the level holds: each level tries one key of each kind,
// the first level each kind's first key, and so on, and no level holds two tables of a kind but for the conditions'
// triggers.
TEST(EveryGuideKey, BuildsOnItsOwnBesideOnlyTheRequiredKeys)
{
    const std::vector<sGuideRow> rows = ReadScriptingGuide();
    const std::vector<sGameKind> kinds = GameKinds();
    std::vector<std::string> actions;
    std::vector<std::string> checkpoints;
    std::vector<std::string> untried;
    for (const sGameKind& kind : kinds)
    {
        const auto row = std::ranges::find_if(rows, [&](const sGuideRow& row) {
            return std::ranges::any_of(row.types, [&](const std::string& type) { return Names(row, type, kind); });
        });
        if (row == rows.end())
        {
            untried.push_back(kind.type);
            continue;
        }
        const cKeyWriter writer(kind, *row);
        const std::vector<std::vector<const sKeyDecl*>> paths = KeysToTry(kind, *row);
        for (std::size_t index = 0; index < paths.size(); ++index)
        {
            std::vector<std::string>& tables = kind.isCheckpoint ? checkpoints : actions;
            tables.resize(std::max(tables.size(), index + 1));
            tables[index]
                .append(kind.isCheckpoint ? "" : "  ")
                .append(writer.Table(paths[index]))
                .append(kind.isCheckpoint ? "\n" : ",\n");
        }
    }
    const std::string level = FirstLevelOfTheDoc();
    const LevelBuild build(level);
    // The full-screen effect that the tables name: content/ gives none.
    build.Write("peg/glow.peg.lua", "properties{ glow = \"#00ff00\" }");
    build.WriteRows(std::max(actions.size(), checkpoints.size()), [&](std::size_t row, const std::string&) {
        const std::string tried = row < actions.size() ? "actions{\n" + actions[row] + "}\n" : "";
        return sRowLevel{level + tried + (row < checkpoints.size() ? checkpoints[row] : ""), ""};
    });
    for (const std::string& error : build.Errors())
        ADD_FAILURE() << error;
    for (const std::string& type : untried)
        ADD_FAILURE() << type << ": no row of the guide gives its keys";
}

} // namespace
