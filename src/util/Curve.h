#pragma once

#include "util/Math.h"
#include "util/Vect2.h"

#include <algorithm>
#include <vector>

/// A value over time, linear between keys. `T` is float or has a static `Lerp`.
template <typename T>
struct Curve
{
    struct sKey
    {
        float time = 0.0f;
        T value{};
    };

    /// True between keys. At or before the first key, or after the last, gives that key's value and false.
    /// An empty curve leaves `value` alone.
    bool Evaluate(float time, T& value) const
    {
        if (keys.empty())
            return false;
        const auto after = FirstKeyFrom(time);
        if (after == keys.begin() || after == keys.end())
        {
            value = (after == keys.begin() ? keys.front() : keys.back()).value;
            return false;
        }
        const sKey& before = *(after - 1);
        const float fraction = (time - before.time) / (after->time - before.time);
        value = Math::Lerp(before.value, after->value, fraction);
        return true;
    }

    /// The value at `time`, or `fallback` when the curve is empty.
    T ValueAt(float time, T fallback = {}) const
    {
        Evaluate(time, fallback);
        return fallback;
    }

    bool IsEmpty() const { return keys.empty(); }

    std::vector<sKey> keys; ///< In ascending time.

protected:
    auto FirstKeyFrom(float time) const { return std::ranges::lower_bound(keys, time, {}, &sKey::time); }
};

struct FloatCurve : Curve<float>
{
    /// Inserts after any keys of the same time.
    void AddKey(float time, float value)
    {
        keys.insert(std::ranges::upper_bound(keys, time, {}, &sKey::time), {time, value});
    }
};

struct Vect2Curve : Curve<Vect2>
{
    /// Inserts before any keys of the same time.
    void AddKey(float time, Vect2 value) { keys.insert(FirstKeyFrom(time), {time, value}); }
};
