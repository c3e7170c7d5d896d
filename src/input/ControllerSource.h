#pragma once

#include "input/ControllerState.h"

#include <cstdint>

namespace Input
{

/// Where a game session gets its input: the input thread, or a script.
class ControllerSource
{
public:
    virtual ~ControllerSource() = default;

    /// Asked once for each tick.
    virtual sControllerState ReadController(std::int32_t user) = 0;
};

} // namespace Input
