#pragma once

#include "fx/nodes/FXRenderNode.h"
#include "fx/particles/ParticleSystem.h"

namespace Particle
{
class EmitterState;
}

namespace FX
{

/// Emits particles, and draws those that it emitted in earlier frames. It answers how many are alive.
class FXParticlesNode final : public FXRenderNode
{
public:
    bool Load(FXLoadContext& context) override;
    int Render(FXRenderContext& context, float time) const override;
    /// Outlines the spawn shape.
    void DrawDebug(FXRenderContext& context, float time) const override;
    /// For one longest lifetime past its end or its instance's stop, so that its last particles can finish.
    bool IsActive(const FXInstance& instance, float time) const override;

private:
    void ReadEmitter(BinaryReader& reader);
    /// False when the node has nothing to draw with.
    bool PrepareToDraw(const sLook& look) const;
    void DrawBursts(const Particle::EmitterRecord& emitter, const sDrawState& state) const;
    int KeepLiveBursts(Particle::sEmitterKey key, Particle::EmitterRecord& emitter, float time) const;
    int Emit(const FXRenderContext& context, Particle::EmitterState& state, float time, float fraction) const;

    Particle::SpawnParams spawn;
    Particle::MotionParams motion;
    Particle::VisualParams visual;
    Particle::SharedParams packed;
};

} // namespace FX
