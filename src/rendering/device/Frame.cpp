#include "rendering/device/Device.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/Matrices.h"
#include "resources/TextureManager.h"

#include <algorithm>
#include <cmath>

namespace FGraphics
{

void BeginFrame()
{
    sDevice& device = Device();
    FlushBatch();
    device.drawCalls = 0;
    device.batch.effect = nullptr;
    device.batch.kind = VertexFormat::None;
    device.targetScopes.clear();
    ResetRenderState();
    BindCurrentTargets();

    const sPixelRect letterbox = device.state.viewport;
    SetViewport({0, 0, device.output.backBuffer->GetWidth(), device.output.backBuffer->GetHeight()});
    Clear(Colour{});
    SetViewport(letterbox);

    const Vect2 half = GetViewportSize() * 0.5f;
    SetMatrix(MatrixStack::World, {});
    SetOrthoProjection(-half.x, half.y, half.x, -half.y);
}

void DrawToWindow()
{
    sDevice& device = Device();
    FlushBatch();
    device.output.presenter->Draw(*device.output.backBuffer);
    ResetRenderState();
}

void EndFrame()
{
    sDevice& device = Device();
    DrawToWindow();
    device.output.presenter->Swap();
    BindCurrentTargets();

    // Whatever the frame left queued or selected may be among the things that are deleted now.
    device.post.displacements.clear();
    device.post.displacementSprites.clear();
    device.geometry.bound = nullptr;
    device.effects.direct = nullptr;

    device.geometry.buffers.EndFrame();
    device.effects.manager.DeleteReleased();
    if (Rendering::TextureManager::Exists())
        Rendering::TextureManager::Instance().Flush();
}

void SetGamma(float value)
{
    sOutput& output = Device().output;
    output.gamma = value > 0.0f ? std::min(value, 1.0f) : 0.0f;

    const double exponent = std::exp2(2.0 - 4.0 * output.gamma);
    Gpu::GammaRamp ramp;
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = std::uint8_t(std::pow(double(i) / ramp.size(), exponent) * ramp.size());
    output.presenter->SetGammaRamp(ramp);
}

float GetGamma()
{
    return Device().output.gamma;
}

std::uint32_t GetDrawCallCount()
{
    return Device().drawCalls;
}

} // namespace FGraphics
