#include "sim/ai/navigation/NavNode.h"

#include "sim/physics/Trajectory.h"

#include <algorithm>
#include <cmath>

namespace AI
{
cNavNodeTransition::cNavNodeTransition(cNavNode& source, cNavNode& destination, eTransitionKind moveKind)
    : from(&source), to(&destination), kind(moveKind), disabled(source.isIntersection && destination.isIntersection)
{
    UpdateGeometry();
}

cNavNodeTransition::~cNavNodeTransition() = default;

void cNavNodeTransition::UpdateGeometry()
{
    const Vect2 delta = to->position - from->position;
    length = delta.Length();
    direction = length > 0.0f ? delta / length : Vect2{1.0f, 0.0f};
    if (kind == eTransitionKind::Fall)
        length = std::abs(delta.x) + std::abs(delta.y);
}

bool cNavNodeTransition::IsStairsUp() const
{
    return kind == eTransitionKind::FollowStairs && to->position.y > from->position.y;
}

bool cNavNodeTransition::IsStairsDown() const
{
    return kind == eTransitionKind::FollowStairs && to->position.y < from->position.y;
}

cNavNode::~cNavNode()
{
    for (const auto& transition : outgoing)
        std::erase(transition->to->incoming, transition.get());
    for (const cNavNodeTransition* transition : incoming)
        std::erase_if(transition->from->outgoing, [=](const auto& owned) { return owned.get() == transition; });
}

cNavNodeTransition& cNavNode::CreateTransition(cNavNode& destination, eTransitionKind kind)
{
    outgoing.push_back(std::make_unique<cNavNodeTransition>(*this, destination, kind));
    destination.incoming.push_back(outgoing.back().get());
    return *outgoing.back();
}

const cNavNodeTransition* cNavNode::FindTransitionTo(const cNavNode& destination) const
{
    for (const auto& transition : outgoing)
    {
        if (transition->to == &destination && !transition->disabled)
            return transition.get();
    }
    return nullptr;
}

bool cNavNode::IsOnEdge(Physics::sEdgeRef edge) const
{
    return std::ranges::find(edges, edge) != edges.end();
}
} // namespace AI
