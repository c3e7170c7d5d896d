#pragma once

#include "util/HashedString.h"

class cSerializer;

namespace StateGraph
{

/// An event that an item sends itself at a steady period. A named counter of the item overrides either time.
struct sHeartbeat
{
    void Serialize(cSerializer& serializer);
    bool operator==(const sHeartbeat&) const = default;

    float offsetSeconds = 0.0f;
    cHashedString offsetCounter;
    float delaySeconds = 0.0f;
    cHashedString delayCounter;
    cHashedString event;
    cHashedString name;
};

} // namespace StateGraph
