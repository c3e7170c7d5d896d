#pragma once

#include "sim/scripting/actions/ActionKit.h"

namespace Sim
{

/// An action whose keys are the fields of one external event, which it raises as it was loaded.
template <class Event>
struct ExternalEventAction : SimAction
{
    Event event;

    void Do(const Context& context) const final { context.simulation->SendExternalEvent(event); }
};

} // namespace Sim
