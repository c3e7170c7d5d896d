#pragma once

#include "sim/scripting/KeyDeclarations.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Sim
{

/// The keys of a list of `{ time = ..., val = ... }`, as `LoadEnvelope` reads it.
inline constexpr sKeyDecl kEnvelopeKeys[] = {{"time", KeyKind::Number}, {"val", KeyKind::Number}};

/// The keys of several declarations as one, for a table that one reader reads beside the keys of its own kind:
///
///     static constexpr auto kKeys = JoinKeys(kEventKeys, kProbeKeys);
template <std::size_t... kCounts>
constexpr std::array<sKeyDecl, (kCounts + ...)> JoinKeys(const sKeyDecl (&... lists)[kCounts])
{
    std::array<sKeyDecl, (kCounts + ...)> joined{};
    auto end = joined.begin();
    ((end = std::copy(std::begin(lists), std::end(lists), end)), ...);
    return joined;
}

} // namespace Sim
