#pragma once

#include "sim/core/Fwd.h"
#include "sim/physics/EdgeRef.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <optional>

struct sPathingCapabilities;

namespace AI
{
enum class Side
{
    Ahead,
    Behind
};

/// What behaviours and the path follower ask about the character they steer, which has a body and a brain.
class cCharacterView
{
public:
    explicit cCharacterView(Sim::cGameItem& item) : owner(item) {}

    Sim::cGameItem& Item() const { return owner; }
    Sim::cSimulation& Simulation() const;
    Physics::cPhysicsWorld& World() const;
    Sim::cPhysicsComponent& Body() const;
    cBrain& Brain() const;
    const sPathingCapabilities& Capabilities() const;

    Vect2 Position() const;
    Vect2 FootPoint() const;
    bool Faces(Vect2 point) const;
    bool IsOnWall() const;
    bool StateHas(cHashedString tag) const;

    /// In the air, with no rope, ladder or controller holding it.
    bool IsInFreeFlight() const;

    /// How far the character can walk; nothing while it is off the ground.
    std::optional<float> WalkableRun(Side side) const;

    /// How far it needs to come to rest from its present gait.
    float StopDistance() const;

    /// Tells the body which way to go where stairs meet a floor.
    void RequestStairs(bool up, bool down) const;

private:
    Sim::cGameItem& owner;
};
} // namespace AI
