#pragma once

#include "sim/output/SimExternalEvent.h"
#include "sim/output/SimExternalInterface.h"

#include <memory>
#include <vector>

/// Stands where the presentation would, and keeps what the simulation sends. An effect lives until it is stopped.
class RecordingInterface : public SimExternalInterface
{
public:
    struct sEffect
    {
        Sim::sEffectSpawnParams params;
        std::vector<Vect2> points = {};
        bool alive = true;
        bool stoppedAtOnce = false;
    };

    struct sPegEffect
    {
        PEGCategory category;
        PEGEffectRequest request;
        cHashedString effect;
    };

    /// The events of one kind, in the order in which they came.
    template <class Event>
    std::vector<const Event*> Events() const
    {
        std::vector<const Event*> found;
        for (const auto& event : events)
            if (const Event* match = event->As<Event>())
                found.push_back(match);
        return found;
    }

    /// How many effects of this name were ever spawned.
    int CountSpawned(cHashedString effect) const;

    void StartLevel() override;
    Sim::EffectId SpawnEffect(const Sim::sEffectSpawnParams& params) override;
    void StopEffect(Sim::EffectId id, bool immediate) override;
    void StopMatchingEffects(Sim::ItemId owner, cHashedString effect, cHashedString tag, bool immediate) override;
    bool IsEffectAlive(Sim::EffectId id) const override;
    Sim::EffectId FindMatchingEffect(Sim::ItemId owner, cHashedString effect) const override;
    std::uint32_t CountMatchingEffects(Sim::ItemId owner, cHashedString effect) const override;
    void SetEffectPoints(Sim::EffectId id, std::span<const Vect2> points) override;
    void SetEffectTags(Sim::EffectId id, const cTagSet& tags) override;
    void SetEffectTransform(Sim::EffectId id, const Matrix23& transform) override;
    void AddPegEffect(PEGCategory category, const PEGEffectRequest& request, cHashedString effect) override;
    void RemovePegEffect(PEGCategory category, const PEGEffectRequest& request, cHashedString effect) override;
    void RemovePegOwner(Sim::ItemId owner) override;
    void HandleExternalEvent(const Sim::cSimExternalEvent& event) override;
    void SetFog(bool enabled, float desaturation) override;
    bool IsFogEnabled() const override { return fogEnabled; }

    std::vector<std::unique_ptr<Sim::cSimExternalEvent>> events;
    std::vector<sEffect> effects;       ///< Every effect ever spawned, indexed by its id.
    std::vector<sPegEffect> pegEffects; ///< Those that are running.
    bool fogEnabled = false;
    float fogDesaturation = 0.0f;
};
