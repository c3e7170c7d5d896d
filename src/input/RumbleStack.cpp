#include "input/RumbleStack.h"

#include <algorithm>
#include <cmath>

namespace Input
{

float RumbleStack::Advance(float dt)
{
    std::erase_if(playing, [](const auto& entry) { return !(entry.second.elapsed < entry.second.rumble.duration); });

    float strength = 0.0f;
    for (auto& [id, current] : playing)
    {
        strength = std::max(strength, current.rumble.envelope.ValueAt(current.elapsed / current.rumble.duration));
        current.elapsed += dt;
        if (current.rumble.looping)
            current.elapsed = std::fmod(current.elapsed, current.rumble.duration);
    }
    return strength;
}

} // namespace Input
