#include "presentation/view/PropertyRegionView.h"

#include "sim/core/LevelData.h"
#include "sim/core/LevelScenery.h"
#include "sim/output/ReplayPacket.h"

#include <algorithm>
#include <cmath>

namespace
{

using namespace PropertyRegion;
using Replay::sTintEntry;

std::int32_t RoundSelector(float value)
{
    constexpr float kLargest = 1.0e9f;
    return static_cast<std::int32_t>(std::lround(std::clamp(value, -kLargest, kLargest)));
}

template <class Field>
sTintEntry& FindOrAdd(std::vector<sTintEntry>& tints, const sTintEntry& wanted, Field sTintEntry::*field)
{
    const auto found = std::ranges::find(tints, wanted.*field, field);
    return found != tints.end() ? *found : tints.emplace_back(wanted);
}

/// Null for a region that selects nothing.
sTintEntry* SelectTarget(const Region& region, Vect2 point, std::vector<sTintEntry>& tints)
{
    if (const std::optional<float> layer = GetRegionValue(region, point, kLayerSelector))
        return &FindOrAdd(tints, {.key = RoundSelector(*layer)}, &sTintEntry::key);
    if (const std::optional<float> list = GetRegionValue(region, point, kListSelector))
        return &FindOrAdd(tints, {.kind = Sim::DrawLayer(kFirstListSelector - RoundSelector(*list))},
                          &sTintEntry::kind);
    return nullptr;
}

void ApplyChannels(const Region& region, Vect2 point, Colour& tint)
{
    float* const channels[] = {&tint.r, &tint.g, &tint.b, &tint.a};
    for (std::size_t index = 0; index < std::size(channels); ++index)
        *channels[index] = GetRegionValue(region, point, kTintChannels[index]).value_or(*channels[index]);
}

} // namespace

void cPropertyRegionView::FillPacket(Replay::sReplayPacket& frame)
{
    const Sim::sLevelScenery& scenery = *frame.level->scenery;
    std::vector<sTintEntry>& tints = frame.scenery.tints;
    for (const Sim::sLevelLayer& layer : scenery.layers)
        tints.push_back({.tint = layer.tint, .key = layer.id});

    const Vect2 centre = frame.cameraRect.Centre();
    regions.clear();
    scenery.regions.QueryRegions(centre, regions);
    for (const Region* region : regions)
        if (sTintEntry* target = SelectTarget(*region, centre, tints))
            ApplyChannels(*region, centre, target->tint);
}
