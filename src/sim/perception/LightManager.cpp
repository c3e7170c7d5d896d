#include "sim/perception/LightManager.h"

#include "sim/core/GameItem.h"
#include "sim/core/LevelData.h"
#include "sim/core/Simulation.h"
#include "sim/perception/Light.h"
#include "sim/perception/LightVolume.h"
#include "sim/perception/StaticLightRecord.h"
#include "sim/physics/GeoQuery.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/Geometry.h"
#include "util/StartupOptions.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace Sim
{

cLightManager::cLightManager(cSimulation& simulation)
    : cSimComponent(simulation), query(std::make_unique<Physics::sGeoQuery>()), volume(std::make_unique<cLightVolume>())
{
    for (const sStaticLightRecord& record : simulation.GetLevelData().staticLights)
        staticLights.push_back({&record});
}

cLightManager::~cLightManager() = default;

LitState cLightManager::IsLit(std::span<const Vect2> points) const
{
    if (globalLuminance > 0.0f)
        return LitState::Lit;
    for (const Light& light : lights)
        if (light.Reaches(GetSimulation(), points, *query))
            return LitState::Lit;

    if (staticLuminance > 0.0f)
        for (const StaticLightEntry& entry : staticLights)
            for (const Vect2 point : points)
                if (entry.enabled && StaticLightContains(entry, point))
                    return LitState::LitByStaticLight;
    return LitState::Dark;
}

bool cLightManager::StaticLightContains(const StaticLightEntry& entry, Vect2 point)
{
    if (!entry.record->bounds.Contains(point))
        return false;
    const std::vector<sLightVertex>& corners = entry.record->triangles;
    for (std::size_t i = 0; i + 3 <= corners.size(); i += 3)
        if (Geometry::PointInTriangle(point, corners[i].position, corners[i + 1].position, corners[i + 2].position))
            return true;
    return false;
}

cLightManager::Light& cLightManager::AddDynamicLight(const LightDefinition& definition)
{
    return lights.emplace_back(definition, nextLightId++);
}

cLightManager::Light* cLightManager::FindLight(std::uint32_t id)
{
    const auto light = std::ranges::lower_bound(lights, id, {}, &Light::id);
    return light != lights.end() && light->id == id ? &*light : nullptr;
}

void cLightManager::RemoveLightsByKey(cHashedString key)
{
    for (Light& light : lights)
        if (light.definition.key == key)
            light.state = LightState::Dead;
    for (StaticLightEntry& entry : staticLights)
        if (entry.record->key == key)
            entry.enabled = false;
}

void cLightManager::AddOccluder(ItemId ownerId, cHashedString geometry, const AABB& geometryBounds, cHashedString tag,
                                Vect2 position)
{
    const AABB bounds = geometryBounds.Translated(position);
    occluders.push_back(
        {ownerId, geometry, tag, Matrix23::Translation(position), Matrix23::Translation(-position), bounds});
    AddDirtyArea(bounds);
}

void cLightManager::RemoveOccluders(ItemId ownerId)
{
    for (const Occluder& occluder : occluders)
        if (occluder.ownerId == ownerId)
            AddDirtyArea(occluder.bounds);
    std::erase_if(occluders, [&](const Occluder& occluder) { return occluder.ownerId == ownerId; });
}

void cLightManager::AppendDebugText(cStringBuilder& text) const
{
    text.Append(Util::Format("Dynamic Lights: %zu(v=%d), Static Lights: %zu\n", lights.size(), polygonVertexCount,
                             staticLights.size()));
    text.Append("Global/Static lum: ").AppendFloat(globalLuminance).Append("/");
    text.AppendFloat(staticLuminance).Append("\n");
}

void cLightManager::OnLevelStart()
{
    SetDebugEnabled(StartupOptions().debugLights);
}

void cLightManager::PostUpdate()
{
    for (Light& light : lights)
        UpdateLight(light);
    std::erase_if(lights, [](const Light& light) { return light.state == LightState::Dead; });
    dirtyAreas.clear();
}

void cLightManager::UpdateLight(Light& light)
{
    if (light.definition.ownerId != kNoItem)
        AttachLight(light);
    if (light.dirty)
        return;
    const float range = light.GetRange();
    light.dirty =
        std::ranges::any_of(dirtyAreas, [&](const AABB& area) { return area.IntersectsCircle(light.position, range); });
}

void cLightManager::AttachLight(Light& light)
{
    const LightDefinition& definition = light.definition;
    const cGameItem* owner = GetSimulation().FindGameItem(definition.ownerId);
    if (!owner || !owner->GetStateGraph() || (owner->IsDead() && !definition.keepAfterOwnerDeath))
        light.state = LightState::Dead;
    if (light.state == LightState::Dead || light.state == LightState::Off)
        return;
    if (!owner->IsActive() || owner->IsParked())
        return;

    Matrix23 transform = owner->GetTransform();
    if (definition.symbol &&
        !owner->GetStateGraph()->GetSymbolTransform(definition.symbol, 0, sBoneRef::kAnySlot, transform))
    {
        light.state = LightState::SymbolMissing;
        return;
    }
    light.state = LightState::On;
    light.Place(transform);
}

} // namespace Sim
