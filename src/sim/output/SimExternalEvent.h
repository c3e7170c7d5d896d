#pragma once

#include "util/HashedString.h"

#include <cstdint>
#include <memory>

namespace Sim
{

/// News from the simulation for cameras, screens and sound. Built on the stack: a receiver copies what it keeps.
class cSimExternalEvent
{
public:
    virtual ~cSimExternalEvent() = default;

    virtual cHashedString GetType() const = 0;
    virtual std::unique_ptr<cSimExternalEvent> Clone() const = 0;

    /// The event under its own type, or null when it is of another.
    template <class Event>
    const Event* As() const
    {
        return GetType() == Event::kType ? static_cast<const Event*>(this) : nullptr;
    }
};

/// Base of each kind of event, which only adds its fields.
template <class Event, cHashedString Type>
class ExternalEventT : public cSimExternalEvent
{
public:
    static constexpr cHashedString kType = Type;

    cHashedString GetType() const final { return kType; }
    std::unique_ptr<cSimExternalEvent> Clone() const final
    {
        return std::make_unique<Event>(static_cast<const Event&>(*this));
    }
};

} // namespace Sim
