#include "sim/movement/Holding.h"

#include "sim/core/GameItem.h"
#include "sim/physics/MotionController.h"
#include "sim/physics/PhysicsComponent.h"

namespace Sim
{

void SetBodyCarried(cGameItem& item, bool carried)
{
    if (cPhysicsComponent* physics = item.GetPhysics())
    {
        physics->SetIgnoreGravity(carried);
        physics->SuppressContactEvents(carried);
    }
}

void DropThroughPlatform(cPhysicsComponent& physics)
{
    constexpr float kDropInRadii = 1.5f;
    if (physics.IsOnOneWayPlatform())
        physics.SetPosition(physics.GetPosition() - Vect2{0.0f, kDropInRadii * physics.GetRadius()}, false);
}

void RemoveMotionController(cGameItem& item, MotionType type)
{
    cPhysicsComponent* physics = item.GetPhysics();
    if (physics && physics->GetMotionController() && physics->GetMotionController()->GetType() == type)
        physics->SetMotionController(nullptr);
}

} // namespace Sim
