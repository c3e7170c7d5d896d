#pragma once

#include "sim/core/Fwd.h"
#include "sim/core/ItemId.h"
#include "util/HashedString.h"

#include <cstdint>

namespace Physics
{

class cGeo;

/// How a brush names its geometry, so that it can find it again after a reload.
class cGeoRef
{
public:
    cGeoRef() = default;
    /// The level's static geometry, or one held by the geometry manager.
    static cGeoRef Named(cHashedString name) { return {Kind::Named, name.value}; }
    /// Whatever the item's current animation frame carries.
    static cGeoRef Animated(Sim::ItemId item) { return {Kind::Animated, static_cast<std::uint32_t>(item)}; }

    /// Null when there is no such geometry.
    const cGeo* Resolve(const Sim::cSimulation& simulation) const;

private:
    enum class Kind : std::int32_t
    {
        None = 0,
        Named = 1,
        Animated = 2
    };

    cGeoRef(Kind refKind, std::uint32_t refId) : kind(refKind), id(refId) {}

    Kind kind = Kind::None;
    std::uint32_t id = 0;
};

} // namespace Physics
