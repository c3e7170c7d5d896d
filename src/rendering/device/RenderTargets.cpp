#include "rendering/device/RenderTargets.h"

#include "rendering/device/Device.h"
#include "rendering/device/Textures.h"

#include <algorithm>

namespace FGraphics
{
namespace
{

void PushTargets(const Gpu::sTargets& targets)
{
    FlushBatch();
    Device().targetScopes.push_back(targets);
    BindCurrentTargets();
}

void PopTargets()
{
    FlushBatch();
    if (!Device().targetScopes.empty())
        Device().targetScopes.pop_back();
    BindCurrentTargets();
}

std::unique_ptr<HWTexture> CreateTarget(Target target)
{
    const int divisor = target >= Target::FogA ? 4 : 1;
    const sPixelRect& box = GetLetterbox();
    auto texture = CreateRenderTexture(std::max(box.width / divisor, 1), std::max(box.height / divisor, 1));
    BeginRenderToTexture(texture.get());
    Clear(Colour{});
    EndRenderToTexture();
    return texture;
}

/// For the rest of the run.
void SwitchOffEffectsWithoutTargets(sDevice& device)
{
    if (!GetTarget(Target::Bloom) || !GetTarget(Target::BloomA) || !GetTarget(Target::BloomB))
        device.post.bloomSupported = device.settings.bloom = false;
    if (!GetTarget(Target::Depth))
        device.post.depthTargetSupported = device.settings.blur = device.settings.displacement = false;
}

} // namespace

void CreateTargets()
{
    sDevice& device = Device();
    for (std::size_t i = 0; i < device.targets.size(); ++i)
        device.targets[i] = CreateTarget(Target(i));
    SwitchOffEffectsWithoutTargets(device);
}

HWTexture* GetTarget(Target target)
{
    return Device().targets[std::size_t(target)].get();
}

sPixelRect GetPictureRect()
{
    const std::vector<Gpu::sTargets>& scopes = Device().targetScopes;
    if (scopes.empty())
        return GetLetterbox();
    const Gpu::Texture* target = scopes.back().colours[0];
    return target ? sPixelRect{0, 0, target->GetWidth(), target->GetHeight()} : sPixelRect{};
}

void BindCurrentTargets()
{
    sDevice& device = Device();
    sOutput& output = device.output;
    output.framebuffer->Bind(device.targetScopes.empty()
                                 ? Gpu::sTargets{{output.backBuffer.get()}, output.depthBuffer.get()}
                                 : device.targetScopes.back());
    SetViewport(GetPictureRect());
}

void BeginRenderToTexture(HWTexture* texture)
{
    PushTargets({{GetGpuTexture(texture)}});
}

void EndRenderToTexture()
{
    PopTargets();
}

void BeginSceneTargets()
{
    const sDisplaySettings& settings = Device().settings;
    const auto use = [](Target target, bool wanted) { return wanted ? GetGpuTexture(GetTarget(target)) : nullptr; };
    PushTargets({{use(Target::Diffuse, true), use(Target::Bloom, settings.bloom),
                  use(Target::Depth, settings.blur || settings.displacement)},
                 Device().output.depthBuffer.get()});

    SetDepthFunction(DepthFunction::LessEqual);
    SetDepthWrite(true);
    SetDepthTest(true);
    SetAlphaTest(true);
    Clear(Colour{});
}

void EndSceneTargets()
{
    PopTargets();
    ComposeFrame();
}

void CopyTargetToTexture(HWTexture* texture, const sPixelRect& source)
{
    FlushBatch();
    if (const Gpu::Texture* destination = GetGpuTexture(texture))
        Device().output.framebuffer->CopyTo(source, *destination);
}

void CopyPictureToTexture(HWTexture* texture)
{
    CopyTargetToTexture(texture, GetPictureRect());
}

} // namespace FGraphics
