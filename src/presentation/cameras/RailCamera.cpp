#include "presentation/cameras/RailCamera.h"

#include "presentation/cameras/CameraManager.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsBodyDef.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <cmath>

namespace
{

// The margin beside several players shrinks as they move apart, from the start of the spread to its end.
constexpr float kSpreadStart = 600.0f;
constexpr float kSpreadEnd = 1800.0f;
constexpr float kNearMargin = 600.0f;
constexpr float kFarMargin = 130.0f;
constexpr float kVerticalMargin = 384.0f;
constexpr float kLargestSpreadZoom = 0.8f;

/// The mean of the players' mid-heights. A player whose item is gone counts as the origin.
Vect2 TargetPoint(const Sim::cSimulation& simulation)
{
    const std::size_t count = simulation.GetPlayerCount();
    Vect2 sum;
    for (std::size_t index = 0; index < count; ++index)
    {
        if (const Sim::cGameItem* player = simulation.GetPlayerItem(index))
        {
            const auto* body = player->GetPhysicsAttributes();
            sum += player->GetPosition() + Vect2{0.0f, body ? body->height * 0.5f : 0.0f};
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : sum;
}

} // namespace

RailCamera::RailCamera(const sCameraParameters& parameters, const RailCameraDefinition& rail)
    : Camera(parameters), rail(rail)
{
}

void RailCamera::Update(const CameraManager& manager, float dt)
{
    const Sim::cSimulation& simulation = manager.GetSimulation();
    current = FindEdge(rail, TargetPoint(simulation));
    if (!current.edge)
        return;

    const sRailNode& first = rail.nodes[current.edge->node1];
    const sRailNode& second = rail.nodes[current.edge->node2];
    SetZoom(Math::Lerp(first.zoom, second.zoom, current.t));
    const Vect2 push = Vect2::Lerp(first.pushOffset, second.pushOffset, current.t);
    centre = WalkRail(rail, current, push, UpdateShift(simulation, dt));
    if (simulation.GetPlayerCount() > 1)
        ZoomToSpread(simulation);
    KeepInLevelBounds(simulation);
}

float RailCamera::UpdateShift(const Sim::cSimulation& simulation, float dt)
{
    const Sim::cGameItem* player = simulation.GetPlayerItem();
    if (!player || simulation.GetPlayerCount() != 1)
        return 0.0f;
    facing.Follow(player->IsFacingRight(), dt, parameters.sideFacingTime);

    const sRailNode& first = rail.nodes[current.edge->node1];
    const sRailNode& second = rail.nodes[current.edge->node2];
    const float ahead = LookAhead(Math::Lerp(first.pushFacing, second.pushFacing, current.t));
    const bool facesSecond = facing.right ? second.position.x > first.position.x : second.position.x < first.position.x;
    return facesSecond ? ahead : -ahead;
}

void RailCamera::ZoomToSpread(const Sim::cSimulation& simulation)
{
    AABB players;
    for (std::size_t index = 0; index < simulation.GetPlayerCount(); ++index)
        if (const Sim::cGameItem* player = simulation.GetPlayerItem(index))
            players.Extend(player->GetPosition());
    if (players.IsEmpty())
        return;

    const Vect2 extent = players.GetSize();
    const float spread = (extent.Length() - kSpreadStart) / (kSpreadEnd - kSpreadStart);
    const Vect2 needed = extent + Vect2{Math::Lerp(kNearMargin, kFarMargin, spread), kVerticalMargin} * 2.0f;
    SetZoom(std::min({parameters.viewportSize.x / needed.x, parameters.viewportSize.y / needed.y, kLargestSpreadZoom}));
}

void RailCamera::Describe(cStringBuilder& text) const
{
    text.Append("\n\tT: ").AppendFloat(current.t).Append("\n");
}
