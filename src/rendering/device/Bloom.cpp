#include "rendering/device/Device.h"
#include "rendering/device/Effect.h"
#include "rendering/device/PostEffects.h"

namespace FGraphics
{
namespace
{

enum class BlurPass
{
    Shrink,
    Across,
    Down,
};

Rendering::Effect& BloomEffect()
{
    return *Device().effects.bloom.effect;
}

void BeginOpaquePass(int stagesRead)
{
    SetBlendMode(BlendMode::Opaque);
    SetAlphaTest(false);
    FlushBatch();
    for (int stage = 0; stage < stagesRead; ++stage)
        SetSamplerState(stage, kLinearClamp);
}

void RunBlurPass(BlurPass pass, HWTexture& source, HWTexture& destination)
{
    BloomEffect().SetFloat("rtWidth"_hash, source.levels.front().width);
    BloomEffect().SetFloat("rtHeight"_hash, source.levels.front().height);
    BeginRenderToTexture(&destination);
    SetTextureStage(&source, 0);
    DrawFullScreenQuad(BloomEffect(), "BloomProcess"_hash, int(pass));
    EndRenderToTexture();
}

void CompositeBloom(bool withBloom)
{
    constexpr int kStagesRead = 3;
    BeginOpaquePass(kStagesRead);
    SetTextureStage(GetTarget(Target::Diffuse), 0);
    if (withBloom)
    {
        SetTextureStage(GetTarget(Target::Bloom), 1);
        SetTextureStage(GetTarget(Target::BloomA), 2);
        SetTextureStage(GetTarget(Target::Depth), 3);
    }
    DrawFullScreenQuad(BloomEffect(), withBloom ? "BloomComposite"_hash : "ViewBloom"_hash);
    for (int stage = 0; stage < kStagesRead; ++stage)
        SetTextureStage(nullptr, stage);
}

} // namespace

void SetBloomBlur(sGaussianBlur blur)
{
    Device().post.blur = blur;
}

HWTexture* ProcessBloom(HWTexture* source)
{
    HWTexture* a = GetTarget(Target::BloomA);
    HWTexture* b = GetTarget(Target::BloomB);
    BeginOpaquePass(2);
    if (!source || !a || !b)
        return a;

    BloomEffect().SetFloat("fGaussianMultiplier"_hash, Device().post.blur.multiplier);
    BloomEffect().SetFloat("fGaussianStdDev"_hash, Device().post.blur.deviation);
    RunBlurPass(BlurPass::Shrink, *source, *a);
    RunBlurPass(BlurPass::Across, *a, *b);
    RunBlurPass(BlurPass::Down, *b, *a);
    return a;
}

void ComposeFrame()
{
    const bool withBloom = Device().settings.bloom;
    if (withBloom)
        ProcessBloom(GetTarget(Target::Bloom));
    SetDepthTest(false);
    SetDepthFunction(DepthFunction::LessEqual);
    CompositeBloom(withBloom);
}

} // namespace FGraphics
