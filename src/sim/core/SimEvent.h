#pragma once

#include "sim/core/Fwd.h"
#include "sim/core/ItemId.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <string>

namespace Sim
{

/// Something that happened in the simulation. Built on the stack and delivered at once.
class cSimEvent
{
public:
    cSimEvent(cSimulation& simulation, ItemId itemId, Vect2 position)
        : simulation(&simulation), itemId(itemId), position(position)
    {
    }
    virtual ~cSimEvent() = default;

    virtual std::string Describe() const { return "Unknown Event"; }
    virtual cHashedString GetType() const = 0;

    /// The event under its own type, or null when it is of another.
    template <class Event>
    const Event* As() const
    {
        return GetType() == Event::kType ? static_cast<const Event*>(this) : nullptr;
    }

    cSimulation* simulation;
    ItemId itemId;
    Vect2 position;
};

} // namespace Sim
