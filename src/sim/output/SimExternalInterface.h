#pragma once

#include "sim/core/Value.h"
#include "sim/output/EffectSpawnParams.h"
#include "sim/output/SimExternalEvent.h"

#include <cstdint>
#include <span>

/// The simulation's only way to the presentation. The simulation holds ids, never the things behind them. By itself
/// this is a presentation that shows nothing.
class SimExternalInterface
{
public:
    virtual ~SimExternalInterface() = default;

    /// The level starts, or is about to be restored: whatever the simulation had asked for is gone.
    virtual void StartLevel() {}

    virtual Sim::EffectId SpawnEffect(const Sim::sEffectSpawnParams& /*params*/) { return Sim::kNoEffect; }
    /// Without `immediate` the effect plays out.
    virtual void StopEffect(Sim::EffectId /*id*/, bool /*immediate*/) {}
    /// No owner, an empty effect or an empty tag each match anything.
    virtual void StopMatchingEffects(Sim::ItemId /*owner*/, cHashedString /*effect*/, cHashedString /*tag*/,
                                     bool /*immediate*/)
    {
    }
    virtual bool IsEffectAlive(Sim::EffectId /*id*/) const { return false; }
    virtual Sim::EffectId FindMatchingEffect(Sim::ItemId /*owner*/, cHashedString /*effect*/) const
    {
        return Sim::kNoEffect;
    }
    virtual std::uint32_t CountMatchingEffects(Sim::ItemId /*owner*/, cHashedString /*effect*/) const { return 0; }
    /// Replaces the world points that a rope, a beam or an arc runs through.
    virtual void SetEffectPoints(Sim::EffectId /*id*/, std::span<const Vect2> /*points*/) {}
    virtual void SetEffectTags(Sim::EffectId /*id*/, const cTagSet& /*tags*/) {}
    virtual void SetEffectTransform(Sim::EffectId /*id*/, const Matrix23& /*transform*/) {}

    virtual void AddPegEffect(PEGCategory /*category*/, const PEGEffectRequest& /*request*/, cHashedString /*effect*/)
    {
    }
    virtual void SetPegEffectParam(PEGCategory /*category*/, const PEGEffectRequest& /*request*/,
                                   cHashedString /*name*/, const sValue& /*value*/)
    {
    }
    virtual void RemovePegEffect(PEGCategory /*category*/, const PEGEffectRequest& /*request*/,
                                 cHashedString /*effect*/)
    {
    }
    virtual void RemovePegOwner(Sim::ItemId /*owner*/) {}

    /// The event lives only for this call.
    virtual void HandleExternalEvent(const Sim::cSimExternalEvent& /*event*/) {}

    virtual void SetFog(bool /*enabled*/, float /*desaturation*/) {}
    virtual bool IsFogEnabled() const { return true; }
    /// Only ever picks the look of a prompt.
    virtual bool IsUsingKeyboardAndMouse() const { return false; }
};
