#pragma once

#include "sim/ai/behaviours/Behaviour.h"

namespace AI
{
struct sWaypoint;

/// Walks the brain's waypoints in a loop, pausing at each and skipping those that cannot be reached.
class PatrolBehaviour final : public cBehaviour
{
public:
    using cBehaviour::cBehaviour;
    const char* GetName() const override { return "PATROL"; }

private:
    void Reset() override;
    void DoUpdate(float dt, const cParamTable& params, cTagSet& tags) override;

    std::int32_t FindNearestWaypoint() const;
    const sWaypoint& CurrentWaypoint() const;
    void AdvanceIndex();
    void MoveToWaypoint(const cParamTable& params, cTagSet& tags);
    void Travel(const cParamTable& params, cTagSet& tags);
    void SkipUnreachableWaypoint();
    void Wait(float dt, const cParamTable& params, cTagSet& tags);

    std::int32_t waypointIndex = -1;
    float waitTime = 0.0f;
    bool arrived = false;
    bool returnAnnounced = false;
};

/// The patrol of a guard that a motion path moves: keeps the path playing and the body facing the path's aim.
class AimPatrolBehaviour final : public cBehaviour
{
public:
    using cBehaviour::cBehaviour;
    const char* GetName() const override { return "AIMPATROL"; }
    void Start(const cParamTable& params) override;

private:
    void Reset() override;
    void DoUpdate(float dt, const cParamTable& params, cTagSet& tags) override;
    void PlayPath(bool playing) const;

    bool aimed = false;
};
} // namespace AI
