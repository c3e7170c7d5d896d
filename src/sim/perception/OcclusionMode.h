#pragma once

#include "util/HashedString.h"

#include <cstdint>
#include <optional>

namespace Sim
{

/// How one-way edges stop light or sight.
enum class OcclusionMode : std::int32_t
{
    Default = 0, ///< Leaves the choice to the senses; lights do not accept it.
    Ignore = 1,
    OneWay = 2, ///< They stop sight from their front, and light from both sides.
    Block = 3,
};

constexpr std::optional<OcclusionMode> OcclusionModeFromName(cHashedString name)
{
    constexpr cHashedString kDefaultName{0x4AB7FCF3};
    if (name == kDefaultName)
        return OcclusionMode::Default;
    if (name == "ignore"_hash)
        return OcclusionMode::Ignore;
    if (name == "oneway"_hash)
        return OcclusionMode::OneWay;
    if (name == "block"_hash)
        return OcclusionMode::Block;
    return std::nullopt;
}

} // namespace Sim
