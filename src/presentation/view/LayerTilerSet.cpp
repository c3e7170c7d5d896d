#include "presentation/view/LayerTilerSet.h"

#include "sim/core/LevelLayer.h"
#include "util/Math.h"

#include <algorithm>

cLayerTilerSet::cLayerTilerSet(std::span<const Sim::sLevelLayer> layers)
{
    for (const Sim::sLevelLayer& layer : layers)
        if (!layer.tileSet.empty())
            tilers.emplace_back(layer);
}

void cLayerTilerSet::SetLayerVelocity(std::int32_t layerId, Vect2 velocity, float blendSeconds)
{
    if (const auto tiler = std::ranges::find(tilers, layerId, &cLayerTiler::GetLayerId); tiler != tilers.end())
        tiler->SetVelocity(velocity, blendSeconds);
}

void cLayerTilerSet::SetParallaxKeys(std::span<const Sim::sParallaxKey> newKeys)
{
    parallax = {};
    keys.assign(newKeys.begin(), newKeys.end());
}

void cLayerTilerSet::Update(float dt)
{
    for (cLayerTiler& tiler : tilers)
        tiler.Update(dt);
    AdvanceParallax(dt);
}

void cLayerTilerSet::FillPacket(Replay::sSceneryFrameData& frame) const
{
    for (const cLayerTiler& tiler : tilers)
        tiler.FillPacket(frame);
    frame.parallaxFactor = parallax.factor;
    frame.originOffset = parallax.originOffset;
}

/// Outside the keys, time and value stand still.
void cLayerTilerSet::AdvanceParallax(float dt)
{
    const float time = parallax.time + dt;
    const auto next = std::ranges::find_if(keys, [time](const Sim::sParallaxKey& key) { return key.time >= time; });
    if (next == keys.begin() || next == keys.end())
        return;
    const Sim::sParallaxKey& previous = *(next - 1);
    const float fraction = (time - previous.time) / (next->time - previous.time);
    parallax = {time, Math::Lerp(previous.factor, next->factor, fraction),
                Vect2::Lerp(previous.originOffset, next->originOffset, fraction)};
}
