#pragma once

#include "fx/peg/PEGInstanceLists.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/view/AttachedEffectList.h"
#include "presentation/view/FOWView.h"
#include "presentation/view/LayerTilerSet.h"
#include "presentation/view/PropertyRegionView.h"
#include "session/SoundBridge.h"
#include "sim/core/Fwd.h"
#include "sim/output/SimExternalInterface.h"

#include <functional>

class cGame;

/// Carries out what a game's simulation asks of the presentation, and owns the presentation's state of the level.
class GameSimInterface final : public SimExternalInterface
{
public:
    using EventObserver = std::function<void(const Sim::cSimExternalEvent&)>;

    /// The game's simulation exists already.
    explicit GameSimInterface(cGame& game);

    /// The observer, such as the game screen, sees each event before anything else does.
    void SetEventObserver(EventObserver observer) { eventObserver = std::move(observer); }

    void SetUsingKeyboardAndMouse(bool inUse);

    void SetPaused(bool paused) { sound.SetPaused(paused); }

    CameraManager& GetCameraManager() { return cameras; }

    /// After each step of the simulation, with the unscaled tick.
    void Update(float dt);
    /// Adds the presentation's part to a packet that the simulation has filled.
    void FillFramePacket(Replay::sReplayPacket& frame);

    void StartLevel() override;
    Sim::EffectId SpawnEffect(const Sim::sEffectSpawnParams& params) override
    {
        return effects.Add(params, enableMask);
    }
    void StopEffect(Sim::EffectId id, bool immediate) override { effects.Stop(id, immediate); }
    void StopMatchingEffects(Sim::ItemId owner, cHashedString effect, cHashedString tag, bool immediate) override;
    bool IsEffectAlive(Sim::EffectId id) const override { return effects.Find(id) != nullptr; }
    Sim::EffectId FindMatchingEffect(Sim::ItemId owner, cHashedString effect) const override;
    std::uint32_t CountMatchingEffects(Sim::ItemId owner, cHashedString effect) const override;
    void SetEffectPoints(Sim::EffectId id, std::span<const Vect2> points) override { effects.SetPoints(id, points); }
    void SetEffectTags(Sim::EffectId id, const cTagSet& tags) override { effects.SetTags(id, tags); }
    void SetEffectTransform(Sim::EffectId id, const Matrix23& transform) override
    {
        effects.SetTransform(id, transform);
    }
    void AddPegEffect(PEGCategory category, const PEGEffectRequest& request, cHashedString effect) override;
    void SetPegEffectParam(PEGCategory category, const PEGEffectRequest& request, cHashedString name,
                           const sValue& value) override;
    void RemovePegEffect(PEGCategory category, const PEGEffectRequest& request, cHashedString effect) override;
    void RemovePegOwner(Sim::ItemId owner) override { pegEffects.RemoveOwner(owner); }
    void HandleExternalEvent(const Sim::cSimExternalEvent& event) override;
    void SetFog(bool enabled, float desaturation) override { fog.SetFog(enabled, desaturation); }
    bool IsUsingKeyboardAndMouse() const override { return usingKeyboardAndMouse; }
    bool IsFogEnabled() const override { return fog.IsFogEnabled(); }

    static constexpr std::uint32_t kEndlessPegEffects = 1 << 2;
    static constexpr std::uint32_t kFinitePegEffects = 1 << 3;
    /// Which kinds of effect are played: those two bits, and the `EnableBits` of the effect list and the sound bridge.
    std::uint32_t enableMask = ~0u;

private:
    cGame& game;
    EventObserver eventObserver;
    CameraManager cameras;
    cLayerTilerSet tilers;
    cAttachedEffectList effects;
    PEGInstanceLists pegEffects;
    cPropertyRegionView regions;
    cFOWView fog;
    cSoundBridge sound;
    bool usingKeyboardAndMouse = false;
};
