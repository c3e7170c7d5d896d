#include "sim/core/Context.h"
#include "sim/core/Simulation.h"
#include "sim/scripting/SimRegion.h"
#include "sim/stategraph/nodes/NodeRegistries.h"
#include "util/BinaryReader.h"
#include "util/LuaObject.h"
#include "util/Random.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

namespace Sim
{
namespace
{

/// Evaluates its children in order, until one yields `kDeciding`.
template <bool kDeciding>
class NPredicate_ParseNode final : public ParseNode<bool>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"children", KeyKind::Conditions}, {"nott", KeyKind::Flag}};

    bool LoadFromLua(const LuaObject& table) override
    {
        for (const LuaObject& child : table.Table("children").Values())
            if (!children.emplace_back(LoadConditionNode(child)))
                return false;
        table.Get("nott", negated);
        return true;
    }

    bool ReadBinary(BinaryReader& reader) override
    {
        for (std::uint32_t left = reader.ReadCount(sizeof(std::uint32_t)); left > 0; --left)
            if (!children.emplace_back(ReadValueNode<bool>(reader)))
                return false;
        return true;
    }

    bool Evaluate(const Context& context) const override
    {
        for (const NodePtr<bool>& child : children)
            if (child->Evaluate(context) == kDeciding)
                return kDeciding != negated;
        return kDeciding == negated;
    }

private:
    std::vector<NodePtr<bool>> children;
    bool negated = false;
};

using And_ParseNode = NPredicate_ParseNode<false>;
using Or_ParseNode = NPredicate_ParseNode<true>;

class Not_ParseNode final : public ParseNode<bool>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"node", KeyKind::Condition, KeyNeed::Required}};

    bool LoadFromLua(const LuaObject& table) override { return bool(child = LoadConditionNode(table.Table("node"))); }
    bool ReadBinary(BinaryReader& reader) override { return bool(child = ReadValueNode<bool>(reader)); }
    bool Evaluate(const Context& context) const override { return !child->Evaluate(context); }

private:
    NodePtr<bool> child;
};

template <class Left, class Right, class Compare>
class Binary_ParseNode final : public ParseNode<bool>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"lnode", KeyKind::Condition, KeyNeed::Required},
                                         {"rnode", KeyKind::Condition, KeyNeed::Required}};

    bool LoadFromLua(const LuaObject& table) override
    {
        left = LoadValueNode<Left>(table.Table("lnode"));
        right = LoadValueNode<Right>(table.Table("rnode"));
        return left && right;
    }

    bool ReadBinary(BinaryReader& reader) override
    {
        left = ReadValueNode<Left>(reader);
        right = ReadValueNode<Right>(reader);
        return left && right;
    }

    bool Evaluate(const Context& context) const override
    {
        // Named, so that the left side draws its random numbers first.
        const Left leftValue = left->Evaluate(context);
        return Compare()(leftValue, right->Evaluate(context));
    }

private:
    NodePtr<Left> left;
    NodePtr<Right> right;
};

struct sPointInRegion
{
    bool operator()(Vect2 point, const SimRegion& region) const { return region.Contains(point); }
};

template <class T>
using Equals_ParseNode = Binary_ParseNode<T, T, std::equal_to<T>>;
template <class T>
using GrThan_ParseNode = Binary_ParseNode<T, T, std::greater<T>>;
template <class T>
using GrThanEquals_ParseNode = Binary_ParseNode<T, T, std::greater_equal<T>>;
template <class T>
using LessThan_ParseNode = Binary_ParseNode<T, T, std::less<T>>;
template <class T>
using LessThanEquals_ParseNode = Binary_ParseNode<T, T, std::less_equal<T>>;
using Intersects_ParseNode = Binary_ParseNode<Vect2, SimRegion, sPointInRegion>;

template <class T>
constexpr KeyKind kConstantKind = std::is_same_v<T, bool>    ? KeyKind::Flag
                                  : std::is_same_v<T, Vect2> ? KeyKind::Point
                                                             : KeyKind::Number;

template <class T>
class Constant_ParseNode final : public ParseNode<T>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"val", kConstantKind<T>, KeyNeed::Required}};

    bool LoadFromLua(const LuaObject& table) override
    {
        if (table.Get("val", value))
            return true;
        return RequireField(false, table.Has("val") ? WrongKind() : "val not specified in constant node");
    }

    bool ReadBinary(BinaryReader& reader) override
    {
        if constexpr (std::is_same_v<T, bool>)
            value = reader.ReadBool();
        else
            value = reader.Read<T>();
        return true;
    }

    T Evaluate(const Context&) const override { return value; }

private:
    static const char* WrongKind()
    {
        if constexpr (std::is_same_v<T, bool>)
            return "val of constant node must be true or false";
        else if constexpr (std::is_same_v<T, Vect2>)
            return "val of constant node must be a point { x, y }";
        else
            return "val of constant node must be a number";
    }

    T value{};
};

class ConstantRegion_ParseNode final : public ParseNode<SimRegion>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"Value", KeyKind::Region}};

    bool LoadFromLua(const LuaObject& table) override
    {
        table.Get("Value", region);
        return true;
    }

    bool ReadBinary(BinaryReader& reader) override { return region.Read(reader); }
    SimRegion Evaluate(const Context&) const override { return region; }

private:
    SimRegion region;
};

int Draw(cRandom& random, int least, int most)
{
    const std::int64_t drawn = least + std::int64_t(random.Next() * (double(most) - least + 1.0));
    // The generator reaches 1, which would give one too many.
    return int(least <= most ? std::min<std::int64_t>(drawn, most) : drawn);
}

float Draw(cRandom& random, float least, float most)
{
    return least + (most - least) * random.NextFloat();
}

template <class T>
class Random_ParseNode final : public ParseNode<T>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"minval", KeyKind::Number, KeyNeed::Required},
                                         {"maxval", KeyKind::Number, KeyNeed::Required}};

    bool LoadFromLua(const LuaObject& table) override
    {
        return RequireField(table.Get("minval", least), "minval not specified in random node") &&
               RequireField(table.Get("maxval", most), "maxval not specified in random node");
    }

    T Evaluate(const Context& context) const override
    {
        return context.simulation ? Draw(context.simulation->GetRandom(), least, most) : T{};
    }

private:
    T least{};
    T most{};
};

} // namespace

void RegisterLogicNodes(cNodeRegistries& nodes)
{
    nodes.Add<And_ParseNode>(1u, "and");
    nodes.Add<Or_ParseNode>(2u, "or");
    nodes.Add<Not_ParseNode>(3u, "not");
    nodes.Add<Equals_ParseNode<int>>(4u);
    nodes.Add<Equals_ParseNode<float>>(5u, "eq");
    nodes.Add<Equals_ParseNode<bool>>(6u);
    nodes.Add<GrThan_ParseNode<int>>(7u);
    nodes.Add<GrThan_ParseNode<float>>(8u, "gt");
    nodes.Add<GrThanEquals_ParseNode<int>>(9u);
    nodes.Add<GrThanEquals_ParseNode<float>>(10u, "gteq");
    nodes.Add<LessThan_ParseNode<int>>(11u);
    nodes.Add<LessThan_ParseNode<float>>(12u, "lt");
    nodes.Add<LessThanEquals_ParseNode<int>>(13u);
    nodes.Add<LessThanEquals_ParseNode<float>>(14u, "lteq");
    nodes.Add<Intersects_ParseNode>(15u);
    nodes.Add<Constant_ParseNode<int>>(16u);
    nodes.Add<Constant_ParseNode<float>>(17u, "constant");
    nodes.Add<Constant_ParseNode<bool>>(18u);
    nodes.Add<Constant_ParseNode<Vect2>>(19u);
    nodes.Add<ConstantRegion_ParseNode>(20u);
    nodes.Add<Random_ParseNode<int>>(21u);
    nodes.Add<Random_ParseNode<float>>(22u);
}

} // namespace Sim
