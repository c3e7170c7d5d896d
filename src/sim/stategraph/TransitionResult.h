#pragma once

#include "util/HashedString.h"

namespace StateGraph
{

/// Filled by a transition that fires. Without a destination the state stays as it is.
struct sTransitionResult
{
    cHashedString source;
    cHashedString destination;
};

} // namespace StateGraph
