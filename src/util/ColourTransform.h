#pragma once

#include "util/Colour.h"

/// Shows a colour c as c x multiply + add.
struct sColourTransform
{
    Colour multiply = kWhite;
    Colour add;

    constexpr bool operator==(const sColourTransform&) const = default;

    static constexpr sColourTransform Lerp(const sColourTransform& from, const sColourTransform& to, float t)
    {
        return {Colour::Lerp(from.multiply, to.multiply, t), Colour::Lerp(from.add, to.add, t)};
    }
};

/// Makes `target` apply `inner` first, and then what it applied before.
constexpr void ComposeColourTransform(sColourTransform& target, const sColourTransform& inner)
{
    target.add = target.add + inner.add * target.multiply;
    target.multiply = target.multiply * inner.multiply;
}
