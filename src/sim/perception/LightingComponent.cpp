#include "sim/perception/LightingComponent.h"

#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/Simulation.h"
#include "sim/core/Value.h"
#include "sim/perception/Light.h"
#include "sim/perception/LightingAttributes.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/Random.h"

#include <boost/container/small_vector.hpp>

namespace Sim
{
namespace
{

using Light = cLightManager::Light;

constexpr cHashedString kOcclusionModeKey{0xB05C209E};
constexpr float kFlickerIntensity = 0.2f;

} // namespace

template <class Action>
void LightingComponent::ForEachCarriedLight(Action action)
{
    for (const std::uint32_t id : carriedLights)
        if (Light* light = GetSimulation().GetLightManager()->FindLight(id))
            action(*light);
}

const sLightingAttributes& LightingComponent::GetLightingAttributes() const
{
    return *GetItem().GetAttributes().lighting;
}

void LightingComponent::SpawnLights()
{
    for (cLightManager::LightDefinition definition : GetLightingAttributes().lights)
    {
        definition.ownerId = GetItem().GetId();
        AddCarriedLight(definition);
    }
}

void LightingComponent::AddCarriedLight(const cLightManager::LightDefinition& definition)
{
    if (cLightManager* manager = GetSimulation().GetLightManager())
        carriedLights.push_back(manager->AddDynamicLight(definition).id);
}

void LightingComponent::RemoveCarriedLight(cHashedString key)
{
    cLightManager* manager = GetSimulation().GetLightManager();
    if (!manager)
        return;
    manager->RemoveLightsByKey(key);
    std::erase_if(carriedLights, [&](std::uint32_t id) {
        const Light* light = manager->FindLight(id);
        return !light || light->state == LightState::Dead;
    });
}

void LightingComponent::SetLightsOn(bool on)
{
    lightsOn = on;
    ForEachCarriedLight([&](Light& light) { light.Switch(on); });
}

void LightingComponent::SetOcclusionMode(OcclusionMode mode)
{
    ForEachCarriedLight([&](Light& light) { light.occlusionMode = mode; });
}

void LightingComponent::MultiplyLightRange(float factor)
{
    ForEachCarriedLight([&](Light& light) { light.MultiplyRange(factor); });
}

void LightingComponent::StartFlicker(float time, float spread)
{
    flicker.running = true;
    flicker.time = time;
    flicker.spread = spread;
    BeginFlickerPhase(Util::RandomChance(GetSimulation().GetRandom(), 0.5f));
}

void LightingComponent::BeginFlickerPhase(bool bright)
{
    flicker.bright = bright;
    flicker.timer = Util::RandomSpread(GetSimulation().GetRandom(), flicker.time, flicker.spread);
}

void LightingComponent::StopFlicker()
{
    flicker.running = false;
    ForEachCarriedLight([&](Light& light) {
        light.intensity = 1.0f;
        light.Switch(lightsOn);
    });
}

void LightingComponent::Update(float dt)
{
    if (!flicker.running)
        return;
    flicker.timer -= dt;
    if (flicker.timer <= 0.0f)
        BeginFlickerPhase(!flicker.bright);
    ForEachCarriedLight([&](Light& light) {
        light.intensity = flicker.bright ? kFlickerIntensity : 0.0f;
        light.Switch(flicker.bright);
    });
}

void LightingComponent::PreUpdate()
{
    if (!GetLightingAttributes().sensorPoints.empty())
        UpdateLitState();
}

void LightingComponent::UpdateLitState()
{
    const LitState measured = MeasureLight();
    if (measured == litState)
        return;
    const bool wasLit = IsLit();
    litState = measured;
    if (IsLit() != wasLit)
        GetItem().SendStateGraphEvent(IsLit() ? "onlit"_hash : "onunlit"_hash);
    GetItem().SetLit(IsLit());
}

LitState LightingComponent::MeasureLight() const
{
    const cGameItem& item = GetItem();
    const cLightManager* manager = GetSimulation().GetLightManager();
    if (!manager || item.HasStateTag("hiding"_hash))
        return LitState::Dark;

    const sLightingAttributes& attributes = GetLightingAttributes();
    const Matrix23 transform = item.GetTransform();
    boost::container::small_vector<Vect2, 6> sensors;
    for (const Vect2 point : attributes.sensorPoints)
        sensors.push_back(transform.TransformPoint(point));

    LitState state = manager->IsLit(std::span(sensors.data(), sensors.size()));
    for (const cHashedString symbol : attributes.lightSymbols)
    {
        Vect2 point;
        if (state == LitState::Dark && item.GetStateGraph() &&
            item.GetStateGraph()->GetSymbolPosition(symbol, 0, sBoneRef::kAnySlot, point))
            state = manager->IsLit(point);
    }
    return state;
}

bool LightingComponent::GetValue(cHashedString key, sValue& out) const
{
    if (key == "lightson"_hash)
        out = sValue(lightsOn);
    else if (key == "isflickering"_hash)
        out = sValue(flicker.running);
    else if (key == "islit"_hash)
        out = sValue(IsLit());
    else
        return false;
    return true;
}

bool LightingComponent::SetValue(cHashedString key, const sValue& value)
{
    if (key == "lightson"_hash)
    {
        SetLightsOn(value.AsBool());
        return true;
    }
    const OcclusionMode mode = OcclusionModeFromName(value.AsHash()).value_or(OcclusionMode::Default);
    if (key != kOcclusionModeKey || mode == OcclusionMode::Default)
        return false;
    SetOcclusionMode(mode);
    return true;
}

} // namespace Sim
