#pragma once

#include "util/HashedString.h"

#include <vector>

class cSerializer;

struct sCounter
{
    void Serialize(cSerializer& serializer);

    cHashedString name;
    float value = 0.0f;
    float rate = 0.0f; ///< Change per second.
    float limit = 0.0f;
};

/// Named numbers that scripts count with. An absent counter reads as 0.
class cCounterSet
{
public:
    float Get(cHashedString name) const;
    float GetLimit(cHashedString name) const;
    bool ReachedLimit(cHashedString name) const;

    /// A value of zero removes the counter, with its rate and limit.
    void Set(cHashedString name, float value);
    void SetRate(cHashedString name, float rate);
    void SetLimit(cHashedString name, float limit);

    /// Runs every counter at its rate; one that reaches its limit, or falls to 0, stops there.
    void Update(float dt);

    bool IsEmpty() const { return counters.empty(); }
    void Serialize(cSerializer& serializer);

private:
    const sCounter* Find(cHashedString name) const;
    sCounter* Find(cHashedString name);

    std::vector<sCounter> counters;
};
