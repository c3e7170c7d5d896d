#pragma once

#include "sim/core/SimTime.h"
#include "sim/physics/EdgeRef.h"
#include "sim/physics/PhysicsConstants.h"
#include "util/LineSegment.h"
#include "util/Vect2.h"

#include <vector>

namespace Physics
{

class cPhysicsWorld;

/// As a one-way or vent distance: such edges never stop the path.
constexpr float kIgnoreAllTheWay = -1.0f;

/// Everything about a flight but its launch.
struct sFlightParams
{
    Vect2 start;
    Sim::sSimTime startTime;
    Vect2 gravity{0.0f, -kGravity};
    float terminalSpeed = kMaxFallSpeed;
    float maxTime = 0.0f; ///< The path runs half a second longer.
    float timeStep = 0.0f;
    float oneWayDistance = 0.0f; ///< One-way edges are passed for this much of the path.
    float ventDistance = 0.0f;   ///< Likewise for vents.
};

/// A ballistic path, stepped until it hits something or runs out of time. Without a world it hits nothing.
class cTrajectory
{
public:
    /// Keeps the start time and the apex.
    void Reset();
    void Simulate(const cPhysicsWorld* world, const sFlightParams& flight, Vect2 velocity);
    void SimulateWithParams(const cPhysicsWorld* world, float terminalSpeed, float maxTime, float dt, bool ignoreOneWay,
                            bool ignoreVents, Sim::sSimTime now, Vect2 start, Vect2 velocity, Vect2 gravity);
    /// Launches at that speed on the flatter arc through the target.
    void SimulateAimedAt(const cPhysicsWorld* world, const sFlightParams& flight, float speed, Vect2 target);

    /// The origin when there are no segments.
    Vect2 GetPositionAtTime(Sim::sSimTime time) const;
    Vect2 GetPositionAfter(float secondsFromStart) const;
    /// The squared distance from the point to the path, or -1 when there are no segments.
    float FindClosestPoint(Vect2 point, float* timeOut = nullptr, Vect2* pointOut = nullptr) const;
    /// 0 when the path hit nothing.
    float GetTimeToLanding(Sim::sSimTime now) const;
    /// Where something that leaves `from` at the start time, at that speed, meets whatever follows the path.
    bool FindInterceptPoint(Vect2 from, float speed, float tolerance, Vect2& meeting) const;

    bool hit = false;
    float timeStep = 0.0f;
    float hitTime = 0.0f; ///< Seconds from the start.
    sEdgeRef hitEdge;
    Sim::sSimTime startTime;
    Vect2 startVelocity;
    Vect2 hitPoint;
    Vect2 hitNormal;
    Vect2 hitDirection;
    Vect2 apex;
    std::vector<LineSegment> segments; ///< One for each step.

private:
    void AddSegment(Vect2 from, Vect2 to);
};

} // namespace Physics
