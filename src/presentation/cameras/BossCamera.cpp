#include "presentation/cameras/BossCamera.h"

#include "presentation/cameras/CameraManager.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr float kPositionGain = 0.1f;
/// Both fighters stay in the inner three quarters of the screen: this far from its centre.
constexpr float kInnerReach = 0.375f;
constexpr Vect2 kScreen{kReferenceWidth, kReferenceHeight};

Vect2 Abs(Vect2 vector)
{
    return {std::abs(vector.x), std::abs(vector.y)};
}

/// The zoom at which `length` of the level takes up `screenLength`; `otherwise` for no length.
float ZoomToShow(float length, float screenLength, float otherwise)
{
    return length > 0.0f ? screenLength / length : otherwise;
}

} // namespace

BossCamera::BossCamera(const sCameraParameters& parameters, const BossCameraDefinition& definition, Sim::ItemId subject)
    : Camera(parameters), definition(definition), bossId(definition.tag == cHashedString{} ? subject : Sim::kNoItem)
{
    zoomController.value = GetZoom();
    zoomController.minimum = definition.minZoom;
    zoomController.maximum = definition.maxZoom;
    xController.proportionalGain = yController.proportionalGain = kPositionGain;
}

void BossCamera::Update(const CameraManager& manager, float dt)
{
    const float settlingTime = dt * definition.pidTimeFactor;
    sFraming framing = Frame(manager.GetSimulation(), settlingTime);
    if (!(framing.zoom > 0.0f))
        framing.zoom = GetZoom();
    centre = Settles() ? SettleInRegion(framing, settlingTime) : framing.aim;
    SetZoom(framing.zoom);
}

const Sim::cGameItem* BossCamera::FindBoss(const Sim::cSimulation& simulation) const
{
    return bossId != Sim::kNoItem ? simulation.FindGameItem(bossId)
                                  : simulation.GetRegistry().FindByTag(definition.tag);
}

BossCamera::sFraming BossCamera::Frame(const Sim::cSimulation& simulation, float dt)
{
    const Sim::cGameItem* player = simulation.GetPlayerItem();
    if (!player)
        return {centre, GetZoom()};
    const Vect2 playerAt = player->GetPosition();
    const Sim::cGameItem* boss = FindBoss(simulation);
    if (!boss || boss->HasStateTag("offcam"_hash))
        return {definition.offset + playerAt, (definition.minZoom + definition.maxZoom) * 0.5f};

    const Vect2 bossAt = boss->GetPosition();
    const Vect2 aim = definition.offset + bossAt * (1.0f - definition.playerBias) + playerAt * definition.playerBias;
    const float wanted = ZoomToFit(Vect2::Max(Abs(aim - bossAt), Abs(aim - playerAt)));
    return {aim, Settles() ? SettleZoom(wanted, dt) : wanted};
}

float BossCamera::ZoomToFit(Vect2 reach) const
{
    const float across = ZoomToShow(reach.x, kInnerReach * kScreen.x, definition.maxZoom);
    const float upwards = ZoomToShow(reach.y, kInnerReach * kScreen.y, definition.maxZoom);
    return std::max(std::min({across, upwards, definition.maxZoom}), definition.minZoom);
}

float BossCamera::SettleZoom(float wanted, float dt)
{
    const float least = definition.minZoom;
    zoomController.proportionalGain = GetZoom() < wanted ? definition.zoomInGain : definition.zoomOutGain;
    zoomController.minimum = std::max({least, ZoomToShow(definition.regionSize.x, kScreen.x, least),
                                       ZoomToShow(definition.regionSize.y, kScreen.y, least)});
    return zoomController.Update(dt, wanted);
}

Vect2 BossCamera::SettleInRegion(const sFraming& framing, float dt)
{
    const Vect2 halfView = kScreen * 0.5f / framing.zoom;
    const Vect2 lowest = definition.regionPosition + halfView;
    const Vect2 highest = definition.regionPosition + definition.regionSize - halfView;
    xController.minimum = lowest.x;
    xController.maximum = highest.x;
    yController.minimum = lowest.y;
    yController.maximum = highest.y;
    return {xController.Update(dt, framing.aim.x), yController.Update(dt, framing.aim.y)};
}
