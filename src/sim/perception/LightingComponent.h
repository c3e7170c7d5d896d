#pragma once

#include "sim/core/GameItemComponent.h"
#include "sim/perception/LightManager.h"
#include "sim/perception/OcclusionMode.h"

#include <cstdint>
#include <vector>

namespace Sim
{

struct sLightingAttributes;

/// Knows whether its item stands in light, and works the lights that the item carries.
class LightingComponent final : public cGameItemComponent
{
public:
    using cGameItemComponent::cGameItemComponent;

    LitState GetLitState() const { return litState; }
    bool IsLit() const { return CountsAsLit(litState); }

    void AddCarriedLight(const cLightManager::LightDefinition& definition);
    /// Removes every light with this key, whoever carries it.
    void RemoveCarriedLight(cHashedString key);
    void SetLightsOn(bool on);
    void SetOcclusionMode(OcclusionMode mode);
    /// Sets each light's range to this multiple of its defined range.
    void MultiplyLightRange(float factor);
    /// Bright and dark phases last `time`, give or take `spread`. A flickering light lights nothing.
    void StartFlicker(float time, float spread);
    void StopFlicker();

    bool GetValue(cHashedString key, sValue& out) const override;
    bool SetValue(cHashedString key, const sValue& value) override;
    void Start() override { SpawnLights(); }
    void PreUpdate() override;
    void Update(float dt) override;
    cHashedString GetTypeId() const override { return "lighting"_hash; }
    const char* GetTypeName() const override { return "light"; }

private:
    struct sFlicker
    {
        bool running = false;
        bool bright = false;
        float timer = 0.0f;
        float time = 0.0f;
        float spread = 0.0f;
    };

    const sLightingAttributes& GetLightingAttributes() const;
    void SpawnLights();
    void UpdateLitState();
    LitState MeasureLight() const;
    void BeginFlickerPhase(bool bright);
    template <class Action>
    void ForEachCarriedLight(Action action);

    LitState litState = LitState::Unknown;
    std::vector<std::uint32_t> carriedLights; ///< Ids, some of which may name lights that are gone.
    bool lightsOn = true;
    sFlicker flicker;
};

} // namespace Sim
