#pragma once

#include <memory>

class BinaryReader;
class LuaObject;

namespace Sim
{

struct Context;

/// A node of a condition tree that yields a `T`: bool, int, float, Vect2 or SimRegion. It owns its children and never
/// changes once loaded. Evaluation has no effect, except that a random node draws from the simulation's generator.
template <class T>
class ParseNode
{
public:
    using Value = T;

    virtual ~ParseNode() = default;

    virtual T Evaluate(const Context& context) const = 0;
    /// False for the kinds that have no stream form.
    virtual bool ReadBinary(BinaryReader&) { return false; }
    virtual bool LoadFromLua(const LuaObject& table) = 0;
};

template <class T>
using NodePtr = std::unique_ptr<ParseNode<T>>;

/// Builds the node that the table's "type" names, by number or by name. Null when there is no table, or it is bad.
template <class T>
NodePtr<T> LoadValueNode(const LuaObject& table);

inline NodePtr<bool> LoadConditionNode(const LuaObject& table)
{
    return LoadValueNode<bool>(table);
}

/// Reads a kind's key and then its stream form. Null when the data is bad.
template <class T>
NodePtr<T> ReadValueNode(BinaryReader& reader);

} // namespace Sim
