#include "sim/core/CounterSet.h"

#include "util/Serializer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

void sCounter::Serialize(cSerializer& serializer)
{
    serializer.Serialize("name", name);
    serializer.Serialize("value", value);
    serializer.Serialize("rate", rate);
    serializer.Serialize("limit", limit);
}

float cCounterSet::Get(cHashedString name) const
{
    const sCounter* counter = Find(name);
    return counter ? counter->value : 0.0f;
}

float cCounterSet::GetLimit(cHashedString name) const
{
    const sCounter* counter = Find(name);
    return counter ? counter->limit : 0.0f;
}

bool cCounterSet::ReachedLimit(cHashedString name) const
{
    const sCounter* counter = Find(name);
    return counter && counter->limit != 0.0f && counter->value == counter->limit;
}

void cCounterSet::Set(cHashedString name, float value)
{
    constexpr float kZero = 1e-6f;
    if (std::abs(value) < kZero)
        std::erase_if(counters, [name](const sCounter& counter) { return counter.name == name; });
    else if (sCounter* counter = Find(name))
        counter->value = value;
    else
        counters.push_back({.name = name, .value = value, .limit = FLT_MAX});
}

void cCounterSet::SetRate(cHashedString name, float rate)
{
    if (sCounter* counter = Find(name))
        counter->rate = rate;
    else
        counters.push_back({.name = name, .rate = rate, .limit = rate > 0.0f ? FLT_MAX : FLT_MIN});
}

void cCounterSet::SetLimit(cHashedString name, float limit)
{
    if (sCounter* counter = Find(name))
        counter->limit = limit;
    else
        counters.push_back({.name = name, .limit = limit});
}

void cCounterSet::Update(float dt)
{
    for (sCounter& counter : counters)
    {
        counter.value += counter.rate * dt;
        const bool full = counter.rate > 0.0f && counter.value >= counter.limit;
        const bool empty = counter.rate < 0.0f && counter.value <= 0.0f;
        if (full || empty)
        {
            counter.value = full ? counter.limit : 0.0f;
            counter.rate = 0.0f;
        }
    }
}

void cCounterSet::Serialize(cSerializer& serializer)
{
    serializer.Serialize("counters", counters);
}

const sCounter* cCounterSet::Find(cHashedString name) const
{
    const auto counter = std::ranges::find(counters, name, &sCounter::name);
    return counter == counters.end() ? nullptr : &*counter;
}

sCounter* cCounterSet::Find(cHashedString name)
{
    return const_cast<sCounter*>(std::as_const(*this).Find(name));
}
