#pragma once

#include "sim/combat/AimState.h"
#include "sim/core/Fwd.h"
#include "util/LineSegment.h"

#include <optional>

namespace Physics
{
class cTrajectory;
}

namespace Sim
{

struct sProjectileEntry;
struct sTargetingAttributes;

/// Works out where one projectile would go. It writes the way into the aim state and answers what lies at its end,
/// but leaves the state's targets, whose changes are announced, to the component.
class cAimPrediction
{
public:
    cAimPrediction(const TargetingComponent& component, const sProjectileEntry& projectile, sAimState& result);

    /// Sets the launch origin and direction: at the pointer, or else `angle` up from the way the thrower faces.
    void Orient(float angle);
    sAimTargets ComputeLineAim();
    void ComputeArcAim(Physics::cTrajectory& trajectory);
    /// Looks all round for a swing point, and answers its id.
    AcrobaticNodeId ComputeAlwaysAimingFallback();

private:
    struct sPick
    {
        std::int32_t id;
        Vect2 point;
    };

    LineSegment GetAimLine() const;
    Physics::EdgeFlags GetLineFilter(Vect2 start) const;
    bool IsNearLine(const LineSegment& line, Vect2 point, float minDistance) const;
    std::optional<float> ScoreSnap(const LineSegment& line, Vect2 point, Vect2 pointerOffset) const;
    bool CanReachSwingPoint(Vect2 from, Vect2 point, Physics::EdgeFlags filter) const;
    std::optional<sPick> FindSnapItem(const LineSegment& line, Physics::EdgeFlags filter) const;
    std::optional<sPick> FindSnapSwingPoint(const LineSegment& line, Physics::EdgeFlags filter) const;
    std::optional<sPick> FindSwingPointByDirection(Vect2 centre, Physics::EdgeFlags filter) const;
    /// At the pick, or else at the first edge.
    void EndLine(const LineSegment& line, const std::optional<sPick>& pick, Physics::EdgeFlags filter);
    bool CanLandOn(Physics::sEdgeRef edge) const;

    const TargetingComponent& targeting;
    const cGameItem& thrower;
    const cSimulation& simulation;
    const sTargetingAttributes& attributes;
    const sProjectileEntry& entry;
    sAimState& state;
};

} // namespace Sim
