#pragma once

#include "sim/stategraph/ParseNode.h"
#include "util/StaticFactory.h"
#include "util/Vect2.h"

#include <cstdint>
#include <tuple>

struct SimRegion;

namespace Sim
{

/// The kinds of node, in one factory for each type of value. Numbers and names share a factory's keys.
class cNodeRegistries
{
public:
    template <class T>
    using Factory = Util::StaticFactory<ParseNode<T>>;

    /// Each key is a number or a name.
    template <class Kind, class... Keys>
    void Add(Keys... keys)
    {
        (std::get<Factory<typename Kind::Value>>(factories).template Register<Kind>(cHashedString(keys)), ...);
    }

    template <class T>
    NodePtr<T> Create(cHashedString key) const
    {
        return std::get<Factory<T>>(factories).Create(key);
    }

private:
    std::tuple<Factory<bool>, Factory<int>, Factory<float>, Factory<Vect2>, Factory<SimRegion>> factories;
};

void RegisterLogicNodes(cNodeRegistries& nodes);
void RegisterQueryNodes(cNodeRegistries& nodes);
void RegisterSelectorNodes(cNodeRegistries& nodes);
void RegisterInputNodes(cNodeRegistries& nodes);
void RegisterWorldNodes(cNodeRegistries& nodes);

/// Logs the complaint unless the field was found, and hands `found` back.
bool RequireField(bool found, const char* complaint);

} // namespace Sim
