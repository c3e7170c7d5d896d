#pragma once

#include "fx/FXInstance.h"
#include "sim/core/Fwd.h"
#include "sim/output/EffectSpawnParams.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Physics
{
struct sGeoQuery;
}

/// A live effect, and what it hangs on.
struct sAttachedEffect
{
    Sim::EffectId GetId() const { return static_cast<Sim::EffectId>(instance.GetUniqueId()); }
    bool HasFlag(Sim::EffectFlags flag) const { return (instance.flags & flag) != 0; }

    FX::FXInstance instance;
    /// As it was asked for, but that an effect that outlives its owner has none. Its tags are what stop requests
    /// select by, and on a level layer its depth is the layer's id.
    Sim::sEffectSpawnParams request;
    bool visible = true; ///< False while the fog of war hides its owner.
};

/// The effects that the simulation has asked for: ages them, moves them with their items, and shows them.
class cAttachedEffectList
{
public:
    /// Effect nodes that carry one of these tags show only for that kind of input.
    static constexpr cHashedString kKeyboardTag = "Keyboard"_hash;
    static constexpr cHashedString kControllerTag{0x10737E41};

    /// Bits of the mask that `Add` takes.
    enum EnableBits : std::uint32_t
    {
        kEndlessEffects = 1 << 0,
        kFiniteEffects = 1 << 1,
    };

    explicit cAttachedEffectList(const Sim::cSimulation& simulation) : simulation(simulation) {}

    /// `kNoEffect` when the request is not kept.
    Sim::EffectId Add(const Sim::sEffectSpawnParams& request, std::uint32_t enableMask = ~0u);
    void Stop(Sim::EffectId id, bool immediate);
    void Clear() { effects.clear(); }

    // In these three, no owner, an empty effect or an empty key each match anything.
    void StopMatching(Sim::ItemId owner, cHashedString effect, cHashedString key, bool immediate);
    const sAttachedEffect* FindMatching(Sim::ItemId owner, cHashedString effect) const;
    std::uint32_t CountMatching(Sim::ItemId owner, cHashedString effect) const;

    const sAttachedEffect* Find(Sim::EffectId id) const;
    void SetPoints(Sim::EffectId id, std::span<const Vect2> points);
    void SetTags(Sim::EffectId id, const cTagSet& tags);
    void SetTransform(Sim::EffectId id, const Matrix23& transform);
    void SetInputDevice(bool keyboard);

    /// After each step, with the unscaled tick.
    void Update(float dt);
    /// The packet has its items and its camera already.
    void FillPacket(Replay::sReplayPacket& frame) const;

private:
    sAttachedEffect* FindMutable(Sim::EffectId id) { return const_cast<sAttachedEffect*>(Find(id)); }
    /// False when the effect is over.
    bool UpdateEffect(sAttachedEffect& effect, float dt, const Physics::sGeoQuery& walls) const;

    const Sim::cSimulation& simulation;
    std::vector<sAttachedEffect> effects; ///< By id.
    cHashedString inputTag = kControllerTag;
};
