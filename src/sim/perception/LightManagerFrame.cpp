#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/game/FogOfWarComponent.h"
#include "sim/output/LightFrameData.h"
#include "sim/output/ReplayPacket.h"
#include "sim/perception/Light.h"
#include "sim/perception/LightManager.h"
#include "sim/perception/LightVolume.h"
#include "sim/perception/LightingComponent.h"
#include "sim/perception/StaticLightRecord.h"

#include <algorithm>

namespace Sim
{
namespace
{

using Light = cLightManager::Light;

std::span<sLightVertex> AppendPolygon(const Light& light, std::vector<sLightVertex>& vertices)
{
    return {vertices.insert(vertices.end(), light.polygon.begin(), light.polygon.end()), light.polygon.size()};
}

void AddLitArea(const Light& light, float seconds, Replay::sLightFrameData& frame)
{
    const std::span<sLightVertex> added = AppendPolygon(light, frame.vertices);
    if (light.definition.dustSpeed <= 0.0f)
        return;
    for (sLightVertex& vertex : added)
    {
        vertex.dustTime = seconds;
        vertex.dustSpeed = light.definition.dustSpeed;
    }
}

void AddDecorativeLight(const Light& light, float seconds, Replay::sLightFrameData& frame)
{
    if (frame.decorativeLights.size() >= Replay::sLightFrameData::kMaxDecorativeLights)
        return;
    const cLightManager::LightDefinition& definition = light.definition;
    frame.decorativeLights.push_back(
        {definition.animationTexture, definition.ownerId, frame.decorativeVertices.size(), light.polygon.size()});
    for (sLightVertex& vertex : AppendPolygon(light, frame.decorativeVertices))
        vertex.uv -= definition.uvScroll * seconds;
}

bool ShowsLightSources(const cGameItem* owner)
{
    return owner && !(owner->GetFogOfWar() && owner->GetFogOfWar()->HidesLightSources());
}

void AddSourceSprite(const Light& light, Replay::sLightFrameData& frame)
{
    const cLightManager::LightDefinition& definition = light.definition;
    const Vect2 heading = light.direction.Normalized();
    const Vect2 along = heading.MultiplyComponents(definition.sourceSize);
    const Vect2 across = along.Perpendicular();
    const Vect2 centre =
        light.position + heading * definition.sourceOffset.x + heading.Perpendicular() * definition.sourceOffset.y;

    const auto place =
        std::ranges::lower_bound(frame.sprites, definition.ownerId, {}, &Replay::sLightSourceSprite::ownerId);
    frame.sprites.insert(
        place, {definition.sourceTexture,
                definition.ownerId,
                {centre - along + across, centre - along - across, centre + along - across, centre + along + across}});
}

} // namespace

void cLightManager::AddRenderPackets(Replay::sReplayPacket& frame, const sViewRect& view)
{
    const AABB viewBox = view.Bounds();
    Replay::sLightFrameData& data = frame.lights;
    for (Light& light : lights)
    {
        const float range = light.GetRange();
        if (light.state == LightState::On && range > 0.0f && viewBox.IntersectsCircle(light.position, range))
            AddLightRenderData(light, data);
    }
    for (const StaticLightEntry& entry : staticLights)
        if (entry.enabled && viewBox.Intersects(entry.record->bounds))
            data.staticLights.push_back(entry.record->renderHandle);

    data.playerLit = IsAnyPlayerLit();
    data.globalLuminance = globalLuminance;
    data.staticLuminance = staticLuminance;
    polygonVertexCount = static_cast<int>(data.vertices.size());
}

void cLightManager::AddLightRenderData(Light& light, Replay::sLightFrameData& frame)
{
    if (light.dirty)
        RebuildPolygon(light);
    if (!light.built)
        return;

    const cSimulation& simulation = GetSimulation();
    const float seconds = simulation.GetTime().Seconds();
    if (light.definition.visibleLight)
        AddLitArea(light, seconds, frame);
    else if (light.definition.newGamePlus || !simulation.IsLevelModeSet())
        AddDecorativeLight(light, seconds, frame);

    if (light.definition.sourceTexture && ShowsLightSources(simulation.FindGameItem(light.definition.ownerId)))
        AddSourceSprite(light, frame);
}

void cLightManager::RebuildPolygon(Light& light)
{
    light.dirty = false;
    light.built = true;
    light.polygon.clear();
    if (light.definition.emitType == EmitType::Clipped)
        volume->Build(MakeLightConeFromLight(light), GetSimulation(), light.polygon);
    else
        BuildLightFan(MakeLightConeFromLight(light), light.polygon);
}

bool cLightManager::IsAnyPlayerLit() const
{
    for (std::size_t index = 0; index < GetSimulation().GetPlayerCount(); ++index)
    {
        const cGameItem* player = GetSimulation().GetPlayerItem(index);
        if (player && player->GetLighting() && player->GetLighting()->IsLit())
            return true;
    }
    return false;
}

} // namespace Sim
