#include "sim/ai/CharacterView.h"

#include "sim/ai/AIAttributes.h"
#include "sim/ai/Brain.h"
#include "sim/ai/behaviours/BehaviourTags.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"

namespace AI
{
Sim::cSimulation& cCharacterView::Simulation() const
{
    return owner.GetSimulation();
}

Physics::cPhysicsWorld& cCharacterView::World() const
{
    return Body().GetWorld();
}

Sim::cPhysicsComponent& cCharacterView::Body() const
{
    return *owner.GetPhysics();
}

cBrain& cCharacterView::Brain() const
{
    return *owner.GetBrain();
}

const sPathingCapabilities& cCharacterView::Capabilities() const
{
    return Brain().GetAIAttributes().pathCaps;
}

Vect2 cCharacterView::Position() const
{
    return Body().GetPosition();
}

Vect2 cCharacterView::FootPoint() const
{
    return Body().GetGroundContactPoint();
}

bool cCharacterView::Faces(Vect2 point) const
{
    return Body().IsFacingPoint(point);
}

bool cCharacterView::IsOnWall() const
{
    return Body().GetContactKind() == Sim::ContactKind::Wall;
}

bool cCharacterView::StateHas(cHashedString tag) const
{
    return owner.HasStateTag(tag);
}

bool cCharacterView::IsInFreeFlight() const
{
    return Body().GetContactKind() == Sim::ContactKind::Air && !Body().AreContactEventsSuppressed();
}

std::optional<float> cCharacterView::WalkableRun(Side side) const
{
    return Body().GetDistanceToEdge(side == Side::Behind);
}

float cCharacterView::StopDistance() const
{
    if (StateHas(Tag::kRunning))
        return Capabilities().runningStopDistance;
    return StateHas(Tag::kMoving) || StateHas("usingvent"_hash) ? Capabilities().stopDistance : 0.0f;
}

void cCharacterView::RequestStairs(bool up, bool down) const
{
    Body().SetStairsUp(up);
    Body().SetStairsDown(down);
}
} // namespace AI
