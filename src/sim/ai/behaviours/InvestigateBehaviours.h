#pragma once

#include "sim/ai/behaviours/Behaviour.h"

namespace AI
{
/// Walks to the target's last known place, or else to the current interest, and reports once that it is there.
class InvestigateBehaviour final : public cBehaviour
{
public:
    using cBehaviour::cBehaviour;
    const char* GetName() const override { return "INVESTIGATE"; }
    void Start(const cParamTable& params) override;

private:
    void Reset() override;
    void DoUpdate(float dt, const cParamTable& params, cTagSet& tags) override;

    void ChooseInvestigatePoint();
    bool HasComeAsCloseAsPossible() const;
    bool TryToExtend(const cParamTable& params);
    void ReportArrival(cTagSet& tags);

    Physics::sSurfacePoint goal;
    bool extended = false;
    bool done = false;
};

/// Stands still and turns the aim toward the focus.
class AimInvestigateBehaviour final : public cBehaviour
{
public:
    using cBehaviour::cBehaviour;
    const char* GetName() const override { return "AIMINVESTIGATE"; }
    bool UpdatesEveryTick() const override { return true; }

private:
    void Reset() override { done = false; }
    void DoUpdate(float dt, const cParamTable& params, cTagSet& tags) override;

    bool done = false;
};
} // namespace AI
