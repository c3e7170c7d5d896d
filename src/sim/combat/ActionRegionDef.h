#pragma once

#include "sim/combat/HitParams.h"
#include "util/Vect2.h"

#include <boost/container/flat_map.hpp>
#include <cfloat>
#include <cstdint>

namespace Sim
{

/// Where a victim is drawn after the hit, relative to the attacker.
enum class HitDepthMode : std::uint8_t
{
    Unchanged,
    Behind,
    InFront,
};

/// An attack as data describes it; `cActionRegion` is the attack under way.
struct sActionRegionDef
{
    void Load(const LuaObject& lua);

    sHitParams fullDamage;
    sHitParams reducedDamage;
    /// By the number of times that the region has already hit the victim.
    boost::container::flat_map<std::uint32_t, sHitParams> nth;
    std::uint16_t fullHits = 1;
    std::uint16_t reducedHits = 0;
    std::uint16_t maxHitsPerVictim = 1;
    float hitPeriod = 1.0f;
    float lifespan = FLT_MAX;

    /// The shape is the animation's hit regions with this tag. With `ignoreMeta` it is the box of
    /// `offset` and `size` whenever the animation has none.
    cHashedString regionTag;
    bool ignoreMeta = false;
    Vect2 offset;
    Vect2 size;
    bool follow = false;

    bool canHitOwner = false;
    bool canHitOwnTeam = false;
    bool canHitOtherTeam = true;
    /// Must equal the victim's dead flag, so an ordinary attack has to switch it off.
    bool onlyHitDeadPeople = true;
    bool onlyHitUnconscious = false;
    bool onlyHitPreferredTarget = false;
    bool ignoreInAir = false;
    bool ignoreCollision = false;

    bool grapple = false;
    std::uint8_t grappleSlot = 0;
    bool flip = false;
    bool noFacing = false;
    bool useTemp = false; ///< A hit uses up a charge of the attacker's pickup.
    HitDepthMode depthMode = HitDepthMode::Unchanged;
};

} // namespace Sim
