#include "sim/game/FogOfWarComponent.h"

#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/output/GameEvents.h"
#include "sim/output/SimExternalInterface.h"
#include "sim/physics/GeoQuery.h"
#include "sim/physics/PhysicsComponent.h"
#include "util/LuaObject.h"
#include "util/Math.h"

#include <algorithm>
#include <utility>

namespace Sim
{

void sFogOfWarAttributes::Load(const LuaObject& lua)
{
    lua.Get("revealradius", revealRadius);
    ignoreLineOfSight = !lua.GetOr("needslos", true);
    lua.Get("hidelightsources", hideLightSources);
    lua.Get("shadowduration", shadowDuration);
    lua.Get("shadowcolour", shadowTint);
}

FogOfWarComponent::FogOfWarComponent(cGameItem& owner)
    : cGameItemComponent(owner), revealRadius(owner.GetAttributes().fogOfWar->revealRadius),
      ignoreLineOfSight(owner.GetAttributes().fogOfWar->ignoreLineOfSight)
{
}

bool FogOfWarComponent::HidesLightSources() const
{
    return GetItem().GetAttributes().fogOfWar->hideLightSources;
}

Vect2 FogOfWarComponent::GetEyePoint() const
{
    const cPhysicsComponent* physics = GetItem().GetPhysics();
    return physics ? physics->GetSensePoint() : GetItem().GetPosition();
}

Vect2 FogOfWarComponent::GetViewPoint() const
{
    return GetEyePoint() + viewOffset;
}

Vect2 FogOfWarComponent::GetLookVector() const
{
    return Vect2::FromAngle(GetItem().IsFacingRight() ? lookDirection : Math::kPi - lookDirection);
}

bool FogOfWarComponent::Reveals(Vect2 point) const
{
    if (!(revealRadius > 0.0f) || !GetItem().IsActive())
        return false;
    const Vect2 eye = GetEyePoint();
    if (eye.DistanceSq(point) > revealRadius * revealRadius)
        return false;
    if (ignoreLineOfSight)
        return true;
    if (lookAngle > 0.0f && Math::Acos(GetLookVector().Dot((point - eye).Normalized())) > lookAngle / 2.0f)
        return false;
    Physics::sGeoQuery walls;
    walls.CollectNear(GetSimulation(), eye, revealRadius);
    return Physics::IsSegmentClear(walls, eye, point);
}

/// In the post-update, so that frozen items go on seeing and being seen.
void FogOfWarComponent::PostUpdate()
{
    if (revealRadius > 0.0f && GetItem().IsActive())
        RaiseRevealShape();

    const bool wasHidden = std::exchange(hidden, !IsInSight());
    wasEverSeen |= !hidden;
    if (hidden == wasHidden || !wasEverSeen)
        return;
    cFOWEvent event;
    event.item = &GetItem();
    event.mode = hidden ? FOWMode::AddShadow : FOWMode::RemoveShadow;
    GetSimulation().SendExternalEvent(event);
}

void FogOfWarComponent::RaiseRevealShape() const
{
    cFOWEvent event;
    event.item = &GetItem();
    event.mode = FOWMode::Reveal;
    event.position = GetEyePoint();
    event.direction = GetLookVector();
    event.angle = lookAngle;
    event.radius = revealRadius;
    event.cone = !ignoreLineOfSight;
    GetSimulation().SendExternalEvent(event);
}

bool FogOfWarComponent::IsInSight() const
{
    const SimExternalInterface* external = GetSimulation().GetExternalInterface();
    if (revealRadius > 0.0f || GetItem().IsPlayerControlled() || (external && !external->IsFogEnabled()))
        return true;
    const Vect2 point = GetEyePoint();
    return std::ranges::any_of(GetSimulation().GetRegistry().GetFogOfWarComponents(),
                               [point](const FogOfWarComponent* viewer) { return viewer->Reveals(point); });
}

} // namespace Sim
