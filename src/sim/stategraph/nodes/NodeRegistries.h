#pragma once

#include "sim/scripting/KeyDeclarations.h"
#include "sim/stategraph/ParseNode.h"
#include "util/StaticFactory.h"
#include "util/Vect2.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

struct SimRegion;

namespace Sim
{

/// The kinds of node, in one factory for each type of value. Numbers and names share a factory's keys.
class cNodeRegistries
{
public:
    template <class T>
    using Factory = Util::StaticFactory<ParseNode<T>>;

    /// Each key is a number or a name. The kind's keys are those that it declares (KeyDeclarations.h).
    template <class Kind, class... Keys>
    void Add(Keys... keys)
    {
        static_assert(DeclaresKeys<Kind>, "each kind of condition node declares its keys, kKeys (KeyDeclarations.h)");
        (std::get<Factory<typename Kind::Value>>(factories).template Register<Kind>(cHashedString(keys)), ...);
        ((declared[{IndexOf<typename Kind::Value>(), cHashedString(keys).value}] = Sim::KeysOf<Kind>()), ...);
        (kinds[IndexOf<typename Kind::Value>()].push_back({KeyText(keys), Sim::KeysOf<Kind>()}), ...);
    }

    /// Every kind of the factory of `T`, by each of its keys, in the order of registration.
    template <class T>
    const std::vector<sRegisteredKind>& Kinds() const
    {
        return kinds[IndexOf<T>()];
    }

    /// The keys that the node of that kind key declares in the factory of `T`; null for no such node.
    template <class T>
    const KeyDeclarations* KeysOf(cHashedString key) const
    {
        const auto found = declared.find({IndexOf<T>(), key.value});
        return found == declared.end() ? nullptr : &found->second;
    }

    template <class T>
    NodePtr<T> Create(cHashedString key) const
    {
        return std::get<Factory<T>>(factories).Create(key);
    }

private:
    using Factories = std::tuple<Factory<bool>, Factory<int>, Factory<float>, Factory<Vect2>, Factory<SimRegion>>;

    template <class T>
    static constexpr int IndexOf()
    {
        return [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            return ((std::is_same_v<std::tuple_element_t<I, Factories>, Factory<T>> ? int(I) : 0) + ...);
        }
        (std::make_index_sequence<std::tuple_size_v<Factories>>());
    }

    static std::string KeyText(const char* name) { return name; }
    static std::string KeyText(std::uint32_t number) { return std::to_string(number); }

    Factories factories;
    std::map<std::pair<int, std::uint32_t>, KeyDeclarations> declared;
    std::array<std::vector<sRegisteredKind>, std::tuple_size_v<Factories>> kinds;
};

void RegisterLogicNodes(cNodeRegistries& nodes);
void RegisterQueryNodes(cNodeRegistries& nodes);
void RegisterSelectorNodes(cNodeRegistries& nodes);
void RegisterInputNodes(cNodeRegistries& nodes);
void RegisterWorldNodes(cNodeRegistries& nodes);

/// Logs the complaint unless the field was found, and hands `found` back.
bool RequireField(bool found, const char* complaint);

} // namespace Sim
