#include "presentation/scene/SceneSettings.h"

#include "presentation/scene/RenderContext.h"
#include "rendering/device/Batches.h"
#include "rendering/device/Effect.h"

#include <algorithm>

namespace Rendering
{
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

void SetTileBloom(const sTileBloom& bloom)
{
    FGraphics::GetEffect(FGraphics::EffectKind::LevelTile)
        ->SetVector("BloomSettings"_hash, {bloom.share, bloom.ceiling, bloom.threshold, bloom.litShare});
}

} // namespace Rendering
