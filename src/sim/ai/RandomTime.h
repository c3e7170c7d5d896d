#pragma once

#include "util/Random.h"

class LuaObject;

namespace Sim
{
/// A duration that data give as { time, random }: anything within `random` seconds of `time`.
struct sRandomTime
{
    /// Advances the generator even when there is no spread.
    float Draw(cRandom& generator) const { return Util::RandomSpread(generator, time, random); }

    float time = 0.0f;
    float random = 0.0f;
};

bool ReadLua(const LuaObject& lua, sRandomTime& duration);
} // namespace Sim
