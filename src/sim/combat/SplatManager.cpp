#include "sim/combat/SplatManager.h"

#include "sim/output/ReplayPacket.h"
#include "sim/output/ViewRect.h"

namespace Sim
{
namespace
{

constexpr std::size_t kMaxLiveSplats = 50;
constexpr float kFadePerSecond = 1.0f / 3.0f;
/// A splat is culled by its centre, so this is the largest that one can be.
constexpr float kViewMargin = 384.0f;

} // namespace

cSplatManager::cSplatManager(cSimulation& simulation) : cSimComponent(simulation)
{
    live.reserve(kMaxLiveSplats);
}

void cSplatManager::AddSplat(Vect2 position, Vect2 scale, cHashedString image, float rotation)
{
    const sSplat splat{position, scale, image, rotation};
    if (live.size() < kMaxLiveSplats)
    {
        live.push_back(splat);
        return;
    }
    fading.push_back(live[oldest]);
    live[oldest] = splat;
    oldest = (oldest + 1) % kMaxLiveSplats;
}

void cSplatManager::AddRenderPackets(Replay::sReplayPacket& frame, const sViewRect& view)
{
    const AABB visible = view.Bounds().Grown(kViewMargin);
    for (const std::vector<sSplat>* splats : {&live, &fading})
        for (const sSplat& splat : *splats)
            if (visible.Contains(splat.position))
                frame.splats.splats.push_back(
                    {"splats"_hash, splat.image, splat.position, splat.scale, splat.rotation, splat.alpha});
    frame.Layer(DrawLayer::Back).push_back(&frame.splats);
}

void cSplatManager::OnLevelStart()
{
    live.clear();
    fading.clear();
    oldest = 0;
}

void cSplatManager::Update(float dt)
{
    for (sSplat& splat : fading)
        splat.alpha -= dt * kFadePerSecond;
    std::erase_if(fading, [](const sSplat& splat) { return splat.alpha < 0.0f; });
}

} // namespace Sim
