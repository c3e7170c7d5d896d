#pragma once

#include "sim/ai/behaviours/Behaviour.h"

namespace AI
{
/// Runs after the target. On arrival it reports once, and waits until it sees the target again.
class ChaseTargetBehaviour final : public cBehaviour
{
public:
    using cBehaviour::cBehaviour;
    const char* GetName() const override { return "CHASE"; }

private:
    void Reset() override { stopped = false; }
    void DoUpdate(float dt, const cParamTable& params, cTagSet& tags) override;

    bool stopped = false;
};

/// Keeps up with the brain's follow target: walks there, runs when it falls behind, and waits while close.
class FollowBehaviour final : public cBehaviour
{
public:
    using cBehaviour::cBehaviour;
    const char* GetName() const override { return "FOLLOW"; }
    void Start(const cParamTable& params) override;

private:
    void DoUpdate(float dt, const cParamTable& params, cTagSet& tags) override;
    bool HasFallenBehind(const cParamTable& params, Vect2 leader) const;

    bool close = false;
};
} // namespace AI
