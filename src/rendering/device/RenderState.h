#pragma once

#include "platform/gpu/Pipeline.h"
#include "platform/gpu/Sampler.h"
#include "util/Colour.h"

#include <cstdint>

class HWTexture;

/// The state that draws run under. A setter that changes something first flushes the pending batch.
namespace FGraphics
{

enum class BlendMode : std::uint32_t
{
    Opaque,
    Alpha,
    Premultiplied, ///< Also switches the alpha test on, which the others switch off.
    Additive,
    Multiply,
    Overlay, ///< Blends as `Alpha`; the shader does the mixing.
};

using Gpu::AddressMode;
using Gpu::DepthFunction;
using Gpu::Filter;
using Gpu::sSamplerState;

constexpr sSamplerState LinearSampler(AddressMode address, Filter mipFilter = Filter::None)
{
    constexpr float kSharpeningBias = -0.5f;
    return {address, address, Filter::Linear, Filter::Linear, mipFilter, kSharpeningBias};
}

inline constexpr sSamplerState kLinearClamp = LinearSampler(AddressMode::Clamp);
inline constexpr sSamplerState kLinearWrap = LinearSampler(AddressMode::Wrap);

inline constexpr int kTextureStageCount = Gpu::kUnitCount;

/// A value that is no mode, as data may hold, only flushes.
void SetBlendMode(BlendMode mode);
BlendMode GetBlendMode();

/// Drops the pixels whose alpha is zero.
void SetAlphaTest(bool on);
void SetDepthTest(bool on);
void SetDepthFunction(DepthFunction function);
void SetDepthWrite(bool on);
void SetStencilValue(bool on);

/// Null unbinds. A texture reaches the GPU when it is first bound.
void SetTextureStage(HWTexture* texture, int stage);
HWTexture* GetTextureStage(int stage);
void UnbindAllTextures();

/// Does not flush, so it also applies to what is pending.
void SetSamplerState(int stage, const sSamplerState& sampler);
const sSamplerState& GetSamplerState(int stage);

/// Clears colour and depth inside the viewport. The bloom and depth targets become black.
void Clear(const Colour& colour);
void Clear(Colour32 colour);

/// The rectangle is in fractions of the letterboxed picture, from its top left; its edges fall on the nearest pixels.
void SetViewportRect(float minZ, float maxZ, float x, float y, float width, float height);

} // namespace FGraphics
