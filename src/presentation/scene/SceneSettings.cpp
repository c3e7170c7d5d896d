#include "presentation/scene/SceneSettings.h"

#include "presentation/scene/RenderContext.h"
#include "presentation/view/EffectPackets.h"
#include "rendering/device/Batches.h"
#include "rendering/device/Effect.h"

#include <algorithm>

namespace Rendering
{
namespace
{

/// The keys of a layer effect's curves.
enum SceneCurve : std::uint32_t
{
    kFogClearRed = 0,
    kFogClearBlue = 2,
    kBloomShare = 4,
    kBloomLitShare = 5,
    kBlurMultiplier = 6,
    kBlurDeviation = 7,
    kBloomCeiling = 9,
    kBloomThreshold = 16,
};

void FoldEmitter(const PEGEmitter& emitter, float time, sSceneSettings& settings)
{
    const auto raise = [&](SceneCurve curve, float& value) {
        if (float sample = 0.0f; emitter.Sample(curve, time, sample))
            value = std::max(value, sample);
    };
    const auto lower = [&](SceneCurve curve, float& value) {
        if (float sample = 0.0f; emitter.Sample(curve, time, sample))
            value = std::min(value, sample);
    };
    raise(kBloomShare, settings.tileBloom.share);
    raise(kBloomLitShare, settings.tileBloom.litShare);
    lower(kBloomCeiling, settings.tileBloom.ceiling);
    raise(kBloomThreshold, settings.tileBloom.threshold);
    raise(kFogClearBlue, settings.fogClearBlue);
    lower(kFogClearRed, settings.fogClearRed);
    raise(kBlurMultiplier, settings.bloomBlur.multiplier);
    raise(kBlurDeviation, settings.bloomBlur.deviation);
}

} // namespace

void ApplySceneProperties(const sRenderContext& context, sSceneSettings& settings)
{
    const sPEGFrameData& effects = Replay::GetPegEffects(context.frame);
    settings.radialBlurAmount = effects.proximityA;
    settings.radialBlurCentre = effects.proximityPosition;
    ForEachEmitter(
        context.PegEffects(PEGCategory::Layer), PEGEmitterKind::Properties,
        [&](const PEGEffectInstance&, const PEGEmitter& emitter, float time) { FoldEmitter(emitter, time, settings); });
}

void ApplyTint(const sRenderContext& context, Sim::DrawLayer kind, std::int32_t layerId)
{
    const std::vector<Replay::sTintEntry>& tints = context.frame.scenery.tints;
    const auto found = std::ranges::find_if(tints, [&](const Replay::sTintEntry& entry) {
        return entry.kind == kind && (kind != Sim::DrawLayer::Level || entry.key == layerId);
    });
    const Replay::sTintEntry entry = found != tints.end() ? *found : Replay::sTintEntry{};

    sTileBloom bloom = context.settings.tileBloom;
    bloom.share += entry.bloomOffset;
    SetTileBloom(bloom);
    FGraphics::SetGlobalTint(entry.tint);
}

void ApplyLayerPegTint(const sRenderContext& context, std::int32_t layerId)
{
    ForEachEmitter(context.PegEffects(PEGCategory::Layer, layerId), PEGEmitterKind::Properties,
                   [](const PEGEffectInstance&, const PEGEmitter& emitter, float time) {
                       Colour tint = kWhite;
                       emitter.Sample(PEGCurve::kColour, time, tint);
                       FGraphics::SetGlobalTint(tint);
                   });
}

void SetTileBloom(const sTileBloom& bloom)
{
    FGraphics::GetEffect(FGraphics::EffectKind::LevelTile)
        ->SetVector("BloomSettings"_hash, {bloom.share, bloom.ceiling, bloom.threshold, bloom.litShare});
}

} // namespace Rendering
