#include "rendering/device/RenderState.h"

#include "rendering/device/Device.h"
#include "rendering/device/Effect.h"

#include <algorithm>
#include <cmath>

namespace FGraphics
{
namespace
{

/// Flushes and stores the value if it is new, and says whether it was.
template <class T>
bool Change(T& cached, T value)
{
    if (cached == value)
        return false;
    FlushBatch();
    cached = value;
    return true;
}

} // namespace

void ResetRenderState()
{
    sRenderState& state = Device().state;
    state.blendMode.reset();
    state.alphaTest = false;
    state.depthTest = true;
    state.depthFunction = DepthFunction::LessEqual;
    state.textures = {};

    Gpu::SetBlend(Gpu::Blend::Alpha);
    Gpu::SetDepthTest(true);
    Gpu::SetDepthComparison(state.depthFunction);
    for (int stage = 0; stage < kTextureStageCount; ++stage)
    {
        Gpu::BindTexture(stage, nullptr);
        SetSamplerState(stage, {});
    }
}

void SetBlendMode(BlendMode mode)
{
    using enum Gpu::Blend;
    constexpr Gpu::Blend kBlends[] = {Off, Alpha, Premultiplied, Additive, Multiply, Alpha};

    sRenderState& state = Device().state;
    if (mode > BlendMode::Overlay)
        return FlushBatch();
    if (!Change(state.blendMode, std::optional(mode)))
        return;
    Gpu::SetBlend(kBlends[std::size_t(mode)]);
    state.alphaTest = mode == BlendMode::Premultiplied;
}

BlendMode GetBlendMode()
{
    return Device().state.blendMode.value_or(BlendMode::Alpha);
}

void SetAlphaTest(bool on)
{
    Change(Device().state.alphaTest, on);
}

void SetDepthTest(bool on)
{
    if (Change(Device().state.depthTest, on))
        Gpu::SetDepthTest(on);
}

void SetDepthFunction(DepthFunction function)
{
    if (Change(Device().state.depthFunction, function))
        Gpu::SetDepthComparison(function);
}

void SetDepthWrite(bool on)
{
    if (Change(Device().state.depthWrite, on))
        Gpu::SetDepthWrite(on);
}

void SetStencilValue(bool on)
{
    for (const EffectKind kind : {EffectKind::Default, EffectKind::Actors})
        GetEffect(kind)->SetBool("StencilValue"_hash, on);
}

void SetTextureStage(HWTexture* texture, int stage)
{
    if (Change(Device().state.textures.at(stage), texture))
        Gpu::BindTexture(stage, GetGpuTexture(texture));
}

HWTexture* GetTextureStage(int stage)
{
    return Device().state.textures.at(stage);
}

void UnbindAllTextures()
{
    for (int stage = 0; stage < kTextureStageCount; ++stage)
        SetTextureStage(nullptr, stage);
}

void SetSamplerState(int stage, const sSamplerState& sampler)
{
    Device().state.samplers.at(stage)->Set(sampler);
}

const sSamplerState& GetSamplerState(int stage)
{
    return Device().state.samplers.at(stage)->GetState();
}

void Clear(const Colour& colour)
{
    sDevice& device = Device();
    FlushBatch();
    Gpu::SetDepthWrite(true);
    device.output.framebuffer->Clear(device.state.viewport, colour);
    Gpu::SetDepthWrite(device.state.depthWrite);
}

void Clear(Colour32 colour)
{
    Clear(Colour::FromBytes(colour));
}

void SetViewport(const sPixelRect& rect, float minZ, float maxZ)
{
    FlushBatch();
    Device().state.viewport = rect;
    Gpu::SetViewport(rect, minZ, maxZ);
}

void SetViewportRect(float minZ, float maxZ, float x, float y, float width, float height)
{
    const sPixelRect& box = GetLetterbox();
    const Vect2 corner = Device().targetScopes.empty() ? Vect2{float(box.left), float(box.top)} : Vect2{};
    const Vect2 size = GetViewportSize();
    // Each edge to its nearest pixel, as a quad over the same fractions covers the pixels whose centres it holds.
    const auto pixel = [](float at) { return int(std::lround(at)); };
    const int left = pixel(corner.x + size.x * x);
    const int top = pixel(corner.y + size.y * y);
    SetViewport({left, top, std::max(pixel(corner.x + size.x * (x + width)) - left, 0),
                 std::max(pixel(corner.y + size.y * (y + height)) - top, 0)},
                minZ, maxZ);
}

} // namespace FGraphics
