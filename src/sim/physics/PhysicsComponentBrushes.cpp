// The brushes that an item carries: one from its animation, and one that an action attaches.

#include "sim/ai/navigation/Pathfinder.h"
#include "sim/core/GameItem.h"
#include "sim/core/ItemAnimation.h"
#include "sim/core/Simulation.h"
#include "sim/physics/Brush.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsWorld.h"
#include "util/Log.h"

#include <algorithm>
#include <utility>

namespace Sim
{

using Physics::cBrush;
using Physics::cGeoRef;
using Physics::kNoEntity;

cBrush* cPhysicsComponent::GetDynamicBrush() const
{
    return world.FindBrush(dynamicBrushId);
}

void cPhysicsComponent::UpdateDynamicBrush()
{
    const Animation::sCollisionShape shape = Animation::CollectCollisionRegions(GetItem());
    cBrush* brush = GetDynamicBrush();
    if (!shape.geometry)
    {
        RemoveDynamicBrush();
    }
    else if (dynamicBrushId == kNoEntity)
    {
        CreateDynamicBrush(shape.symbol);
    }
    else if (!brush)
    {
        dynamicBrushId = kNoEntity;
    }
    else if (brush->GetGeo() != shape.geometry)
    {
        brush->SetGeoRef(cGeoRef::Animated(GetItem().GetId()));
        brush->AttachToBody(*body, shape.symbol);
        // Resolved now, or the brush would pick up the next change without its riders being told.
        brush->GetGeo();
    }
}

void cPhysicsComponent::CreateDynamicBrush(cHashedString symbol)
{
    const ItemId itemId = GetItem().GetId();
    LogInfo(LogChannel::Game, "cPhysicsComponent::CreateDynamicBrush for %u", static_cast<unsigned>(itemId));
    cBrush* brush = world.AddBrush(cGeoRef::Animated(itemId));
    if (!brush)
    {
        LogInfo(LogChannel::Game, "\tcPhysicsComponent::CreateDynamicBrush() -- failed to create brush");
        return;
    }
    dynamicBrushId = brush->GetId();
    AdoptBrush(*brush, symbol);
}

void cPhysicsComponent::RemoveDynamicBrush()
{
    const std::int32_t brushId = std::exchange(dynamicBrushId, kNoEntity);
    if (brushId == kNoEntity)
        return;
    LogInfo(LogChannel::Game, " cPhysicsComponent::RemoveDynamicBrush(%u) for %u", static_cast<unsigned>(brushId),
            static_cast<unsigned>(GetItem().GetId()));
    body->RemoveIgnoredBrush(brushId);
    world.RemoveBrush(brushId);
    if (AI::cPathfinder* pathfinder = GetSimulation().GetPathfinder())
        pathfinder->SetBrushTracked(false, brushId);
}

void cPhysicsComponent::SetAttachedBrush(cHashedString geometry, cHashedString symbol)
{
    ClearAttachedBrush();
    cBrush* brush = geometry == reusableGeometry ? world.ReAddBrush(reusableBrushId) : nullptr;
    if (!brush)
        brush = world.AddBrush(cGeoRef::Named(geometry));
    if (!brush)
        return;

    attachedBrushId = reusableBrushId = brush->GetId();
    reusableGeometry = geometry;
    AdoptBrush(*brush, symbol);
    brush->pathing = def.pathing == Pathing::Block;
}

void cPhysicsComponent::ClearAttachedBrush()
{
    if (attachedBrushId != kNoEntity)
        world.RemoveBrush(std::exchange(attachedBrushId, kNoEntity));
}

void cPhysicsComponent::AdoptBrush(cBrush& brush, cHashedString symbol)
{
    brush.Place(body->position);
    brush.AttachToBody(*body, symbol);
    if (AI::cPathfinder* pathfinder = GetSimulation().GetPathfinder())
        pathfinder->SetBrushTracked(def.pathing != Pathing::None, brush.GetId());
}

bool cPhysicsComponent::IsSupportingCharacter() const
{
    const cBrush* brush = GetDynamicBrush();
    return brush && std::ranges::any_of(brush->GetContacts(), [this](const Physics::sObjectContact& contact) {
               const Physics::cDynamicObject* rider = world.FindDynamicObject(contact.bodyId);
               return rider && rider->IsSupportedBy(dynamicBrushId);
           });
}

} // namespace Sim
