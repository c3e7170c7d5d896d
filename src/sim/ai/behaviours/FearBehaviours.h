#pragma once

#include "sim/ai/behaviours/Behaviour.h"

namespace AI
{
struct sPathSearchBatch;

/// Runs to the nearest lit spot that it can reach, then looks for a fellow guard to follow.
class TerrorisedBehaviour final : public cBehaviour
{
public:
    using cBehaviour::cBehaviour;
    const char* GetName() const override { return "TERROR"; }

private:
    enum class Phase
    {
        LookingForLights,
        RunningToSafePoint,
        Pacing
    };

    void Reset() override { phase = Phase::LookingForLights; }
    void DoUpdate(float dt, const cParamTable& params, cTagSet& tags) override;

    void LookForLights(cTagSet& tags);
    void FindLightSpots();
    void ChooseSafePoint(const sPathSearchBatch& batch);
    void RunToSafePoint(const cParamTable& params, cTagSet& tags);
    void Pace(const cParamTable& params);
    void FindGuardsToFollow(float range);
    void ChooseGuardToFollow(const sPathSearchBatch& batch);
    void AddToBatch(std::int32_t& batchId, const sPathRequest& request) const;
    cPathfinder& Pathfinder() const;

    Phase phase = Phase::LookingForLights;
    std::int32_t lightBatchId = -1;
    std::int32_t guardBatchId = -1;
    Physics::sSurfacePoint safePoint;
};

/// Runs from the target while there is ground to run on, and cowers otherwise.
class RunAwayBehaviour final : public cBehaviour
{
public:
    using cBehaviour::cBehaviour;
    const char* GetName() const override { return "RunAway"; }

private:
    void DoUpdate(float dt, const cParamTable& params, cTagSet& tags) override;
    bool ShouldFlee(const cParamTable& params) const;
};
} // namespace AI
