#pragma once

#include "sim/ai/behaviours/Behaviour.h"

namespace AI
{
class cNavNode;

/// Strolls from node to node of the navigation graph, choosing at random, and turns back at ledges and, when asked,
/// at bodies.
class WanderBehaviour final : public cBehaviour
{
public:
    using cBehaviour::cBehaviour;
    const char* GetName() const override { return "WANDER"; }
    void Start(const cParamTable& params) override;

private:
    static constexpr std::int32_t kNoNode = -1;

    void Reset() override;
    void DoUpdate(float dt, const cParamTable& params, cTagSet& tags) override;

    const cNavNode* FindTargetNode() const;
    void StartOnSegment();
    bool MoveAlongSegment(float arriveDistance, cTagSet& tags);
    std::int32_t ChooseNextNode() const;
    void WatchTheWay(const cParamTable& params);
    bool IsCorpseNear(Side side, float range) const;

    std::int32_t targetNodeId = kNoNode;
    std::int32_t previousNodeId = kNoNode;
    bool trapped = false;
};
} // namespace AI
