#include "presentation/cameras/SimpleCameras.h"

#include "presentation/cameras/CameraManager.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"
#include "util/StringUtil.h"

PositionalCamera::PositionalCamera(const sCameraParameters& parameters, const PositionalCameraDefinition& definition)
    : Camera(parameters), definition(definition)
{
}

void PositionalCamera::Update(const CameraManager&, float)
{
    centre = definition.target;
    SetZoom(definition.zoom);
}

FollowCamera::FollowCamera(const sCameraParameters& parameters, const FollowCameraDefinition& definition,
                           Sim::ItemId followed)
    : Camera(parameters), definition(definition), followed(followed)
{
}

void FollowCamera::Update(const CameraManager& manager, float dt)
{
    if (const Sim::cGameItem* item = FindFollowed(manager.GetSimulation()))
        Follow(*item, dt);
    if (definition.zoom > 0.0f)
        SetZoom(definition.zoom);
    KeepInLevelBounds(manager.GetSimulation());
}

const Sim::cGameItem* FollowCamera::FindFollowed(const Sim::cSimulation& simulation) const
{
    if (followed != Sim::kNoItem)
        return simulation.FindGameItem(followed);
    const std::vector<Sim::cGameItem*>& players = simulation.GetRegistry().GetPlayerItems();
    return players.empty() ? nullptr : players.front();
}

void FollowCamera::Follow(const Sim::cGameItem& item, float dt)
{
    velocity = item.GetPhysics() ? item.GetPhysics()->GetVelocity() : Vect2{};
    velocityBlend = definition.velocityBlend.ValueAt(velocity.Length(), 1.0f);
    // The duration on purpose, not its inverse: levels are tuned to a longer ease running faster.
    ease.rate = parameters.ease.duration * velocityBlend;

    if (!facing)
        facing = sCameraFacing{item.IsFacingRight()};
    facing->Follow(item.IsFacingRight(), dt, parameters.sideFacingTime);
    const float ahead = LookAhead(definition.pushFacing);
    centre = item.GetPosition() + definition.pushOffset + Vect2{facing->right ? ahead : -ahead, 0.0f};
}

void FollowCamera::Describe(cStringBuilder& text) const
{
    text.Append("\n\tVelocity Blend: ").AppendFloat(velocityBlend);
    text.Append("\n\tVelocity: (").AppendFloat(velocity.x).Append(", ").AppendFloat(velocity.y).Append(")");
}

StealthKillCamera::StealthKillCamera(const sCameraParameters& parameters, const StealthKillCameraDefinition& definition)
    : Camera(parameters), definition(definition)
{
}

void StealthKillCamera::Activate(const CameraManager& manager, const Camera* previous)
{
    if (!previous)
        return;
    if (const Sim::cGameItem* player = manager.GetSimulation().GetPlayerItem())
        centre = player->GetPosition() + player->Forward(definition.facingOffset);
    previousZoom = previous->GetZoom();
    SetZoom(definition.zoomScale * previousZoom);
}

void StealthKillCamera::Describe(cStringBuilder& text) const
{
    text.Append("\n\tZoomScale: %").AppendFloat(definition.zoomScale * 100.0f).Append(" of ").AppendFloat(previousZoom);
}
