#pragma once

#include "rendering/device/VertexFormats.h"
#include "util/HashedString.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace Rendering
{
class Effect;
}

/// The game's effects, and draws that bypass the batches. Each draw first flushes the pending batch.
namespace FGraphics
{

enum class EffectKind : std::uint32_t
{
    Default,
    Actors,
    Erosion,
    Particle, ///< The particle system loads this one itself.
    ParticleAlphaErode,
    Font,
    LevelTile,
};

/// Null and empty for `Particle` and for a value that is no kind.
Rendering::Effect* GetEffect(EffectKind kind);
cHashedString GetEffectKey(EffectKind kind);
Rendering::Effect& GetFullscreenEffects();

/// The key is the effect manager's. With one that is not loaded, direct draws draw nothing.
void SetDirectEffectTechnique(cHashedString effectKey, int technique);
void SetDirectEffectTechniqueByName(cHashedString effectKey, cHashedString technique);

/// Draws triangles from the buffer given to `SetVertexBuffer`, as far as it reaches.
void DrawWithDirectEffect(std::uint32_t vertexCount, std::uint32_t firstVertex = 0);
/// Draws triangles from memory.
void DrawUserWithDirectEffect(VertexFormat format, std::span<const std::byte> vertices);

/// Covers the viewport with one pass, whatever the matrices are.
void DrawFullScreenQuad(Rendering::Effect& effect, cHashedString technique, int pass = 0);

/// Parameters of the default effect.
void SetStaticLightingParameters(float a, float b, float c, float d);
void SetStaticLighting(float level);

} // namespace FGraphics
