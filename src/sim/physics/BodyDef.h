#pragma once

#include "sim/physics/EdgeRef.h"
#include "sim/physics/PhysicsConstants.h"
#include "util/Curve.h"
#include "util/Vect2.h"

namespace Physics
{

/// How a body moves and what it collides with. An item's physics component rewrites the flags every tick.
struct sBodyDef
{
    EdgeFlags GetFilter() const { return MakeFilter(ignoreOneWay, ignoreVents); }

    Vect2 gravity{0.0f, -kGravity};
    float radius = 64.0f;
    float maxFallSpeed = kMaxFallSpeed; ///< Gravity adds nothing once the body falls this fast.
    float groundFriction = 5.0f;
    float bounceFraction = 0.6f;        ///< Of the speed into the surface, given back by a bounce.
    float lateralBounceFraction = 0.9f; ///< Of the speed along the surface, kept by a bounce.
    float bounceSpeedThreshold = kUnitsPerMetre;
    float wallLimit = Math::Radians(90.0f); ///< Steeper surfaces are ceilings.
    float groundLimit = kGroundLimit;       ///< Steeper surfaces are walls.
    float sideGroundLimit = kGroundLimit;   ///< The steepest support that the body does not face.
    float mass = 1.0f;
    float ledgeWatchDistance = 0.0f;

    bool hardBounces = false; ///< An impact above the threshold bounces even off a clingable surface.
    bool followsBrush = true; ///< The body picks a support, and is carried by it.
    bool fixed = false;
    bool collides = true;
    bool stairsUp = false;
    bool stairsDown = false;
    bool stairsWithoutEarlierContact = true; ///< The body can land on stairs.
    bool mayLeaveLevelBounds = false;
    bool ignoreOneWay = false;
    bool ignoreVents = false;
    bool walksOffLedges = true;
    bool clingsToAnySlope = false;
    bool clingsToUntaggedCeilings = false;

    /// A rail keeps the body at a fixed horizontal distance from its centre.
    bool rail = false;
    Vect2 railCentre;
    float railDistance = 0.0f;

    FloatCurve timeWarp; ///< Held for others; the body does not read it.
};

} // namespace Physics
