#pragma once

#include <cstdint>

namespace Sim
{

/// Items refer to each other by id and look the id up each time; an id whose item is gone counts as none.
using ItemId = std::int32_t;
inline constexpr ItemId kNoItem = -1;

} // namespace Sim
