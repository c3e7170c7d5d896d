#pragma once

#include "util/HashedString.h"

#include <memory>

namespace Sim
{
class cGameItem;
}

namespace AI
{
class cBehaviour;

/// Makes behaviours by the type names that behaviour graphs use.
struct cBehaviourFactory
{
    /// Null for an unknown type.
    static std::unique_ptr<cBehaviour> Create(cHashedString type, Sim::cGameItem& owner);
};
} // namespace AI
