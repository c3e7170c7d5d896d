#pragma once

#include "util/HashedString.h"
#include "util/Units.h"

#include <cstdint>

class LuaObject;

namespace Sim
{

/// What an item's brushes mean to the path finder.
enum class Pathing : std::uint32_t
{
    None = 0,
    Navigate = 1,
    Block = 2
};

/// The "physics" table of an item type's attributes.
struct sPhysicsBodyDef
{
    /// Absent keys leave their fields alone.
    void Load(const LuaObject& table);

    bool fixed = false;
    bool collides = true;
    bool ignoreBounds = false;
    bool ignoreOneWayPlatforms = false;
    bool ignoreVents = false;
    bool followsBrush = true;
    float radius = 1.0f;
    float pushRadius = 1.0f;
    float groundFriction = 1.0f;
    float ledgeWatchDistance = 0.0f;
    float bounceSpeedThreshold = 12.0f * kUnitsPerMetre;
    float groundBounceFraction = 0.1f;
    float lateralBounceFraction = 1.0f;
    float scale = 1.0f;
    float mass = 1.0f;
    float height = 0.0f;
    cHashedString heightSymbol;
    float gravityMultiplier = 1.0f;
    float dragCoefficient = 0.0f; ///< Acts only when negative.
    Pathing pathing = Pathing::None;
    float soundFilter = 0.0f;
    float soundDistance = 0.0f;
    float maxSoundDistance = 0.0f;
};

} // namespace Sim
