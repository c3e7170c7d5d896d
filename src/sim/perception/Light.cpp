#include "sim/perception/Light.h"

#include "sim/physics/GeoQuery.h"
#include "util/Math.h"

namespace Sim
{

cLightManager::Light::Light(const LightDefinition& source, std::uint32_t serialId)
    : definition(source), position(source.offset), direction(source.direction), id(serialId),
      intensity(source.intensity), dirty(source.ownerId == kNoItem)
{
}

bool cLightManager::Light::Reaches(const cSimulation& simulation, std::span<const Vect2> points,
                                   Physics::sGeoQuery& query) const
{
    if (state != LightState::On || !definition.visibleLight || intensity < 1.0f)
        return false;

    const bool castsShadows = definition.emitType == EmitType::Blocked || definition.emitType == EmitType::Clipped;
    bool collected = false;
    for (const Vect2 point : points)
    {
        if (!IsInCone(point, position, direction, definition.halfAngle))
            continue;
        if (!castsShadows)
            return true;
        if (!collected)
            query.CollectRegions(simulation, occlusionMode == OcclusionMode::Ignore, true, position, GetRange());
        collected = true;
        if (Physics::IsSegmentClear(query, position, point))
            return true;
    }
    return false;
}

void cLightManager::Light::Switch(bool on)
{
    if (!on && state != LightState::Dead)
        state = LightState::Off;
    else if (on && state == LightState::Off)
    {
        state = LightState::On;
        dirty = true;
    }
}

void cLightManager::Light::Place(const Matrix23& transform)
{
    const float range = GetRange();
    const Vect2 apex = transform.TransformPoint(definition.offset);
    const Vect2 axis = transform.TransformPoint(definition.offset + definition.direction.Normalized() * range) - apex;
    if (axis.LengthSq() < Math::kEpsilon)
        return;

    const Vect2 heading = axis.Normalized() * range;
    if (position.DistanceSq(apex) > Math::kEpsilon || direction.DistanceSq(heading) > Math::kEpsilon)
    {
        position = apex;
        direction = heading;
        dirty = true;
    }
}

void cLightManager::Light::MultiplyRange(float factor)
{
    const Vect2 heading = GetRange() > 0.0f ? direction : definition.direction;
    direction = heading.Normalized() * factor * definition.direction.Length();
}

sLightCone MakeLightConeFromLight(const cLightManager::Light& light)
{
    sLightCone cone = MakeLightCone(light.direction, light.position, light.definition.halfAngle);
    cone.edgeIntensity = light.intensity;
    cone.colour = light.definition.colour;
    cone.uvScroll = light.definition.uvScroll;
    cone.uvScale = light.definition.uvScale;
    cone.ignoreOneWays = light.occlusionMode == OcclusionMode::Ignore;
    cone.passesVents = true;
    cone.fringe = true;
    cone.decorative = !light.definition.visibleLight;
    return cone;
}

} // namespace Sim
