#pragma once

#include "sim/core/SimComponent.h"
#include "util/Vect2.h"

#include <memory>
#include <vector>

namespace Sim
{

class cAreaEffect;
struct sAreaEffectDef;

/// Owns the level's area effects. Their damage runs triggers at once, so every operation may be called in the middle
/// of the update.
class cAreaEffectManager final : public cSimComponent
{
public:
    explicit cAreaEffectManager(cSimulation& simulation);
    ~cAreaEffectManager() override;

    void AddEffect(const sAreaEffectDef& definition);
    void SetEnabledByTag(cHashedString tag, bool enable);
    /// Sends no exit events.
    void KillByTag(cHashedString tag);
    void StopTracingByTag(cHashedString tag);
    bool IsPointInTaggedEffect(Vect2 point, cHashedString tag) const;

    const char* GetName() const override { return "Areaeffectmanager"; }
    void AppendDebugText(cStringBuilder& text) const override;
    void Update(float dt) override;

private:
    std::vector<std::unique_ptr<cAreaEffect>> effects;
};

} // namespace Sim
