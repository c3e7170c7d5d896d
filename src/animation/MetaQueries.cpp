#include "animation/MetaQueries.h"

#include "animation/Animation.h"
#include "animation/AnimationMetaManager.h"
#include "util/Units.h"

#include <algorithm>
#include <cmath>

namespace Animation
{
namespace
{

/// Each end of a window is brought into the label by itself, so the step in which a loop wraps meets no moment,
/// and a label played once never reaches its very end.
float ToLabelTime(float time, float duration, PlayMode mode)
{
    return mode == PlayMode::Loop ? std::fmod(time, duration) : std::min(time, duration - kTickSeconds);
}

int AppendFan(const MetaPropertyHitRegion& region, float time, std::vector<Vect2>* triangles)
{
    thread_local std::vector<Vect2> polygon;
    InterpolateKeyedPolygon(region.polygons, region.GetProgress(time), polygon);
    for (std::size_t i = 2; triangles && i < polygon.size(); ++i)
        triangles->insert(triangles->end(), {polygon[0], polygon[i - 1], polygon[i]});
    return std::max(int(polygon.size()) - 2, 0);
}

} // namespace

MetaPropertyList CollectMetaProperties(const sPlayhead& playhead, float from, float to, MetaKind kind)
{
    MetaPropertyList selected;
    const float duration = playhead.animation ? playhead.animation->GetLabelDuration(playhead.label) : 0.0f;
    if (duration <= 0.0f)
        return selected;

    from = ToLabelTime(from, duration, playhead.playMode);
    to = ToLabelTime(to, duration, playhead.playMode);
    for (const auto& property : GetAnimationMeta(*playhead.animation))
    {
        const bool wanted = property->label == playhead.label && (kind == MetaKind::Any || property->kind == kind);
        if (wanted && property->Meets(from, to) && (playhead.firstPass || !property->firstPassOnly))
            selected.push_back(property.get());
    }
    return selected;
}

int CollectHitRegions(const sPlayhead& playhead, float time, cHashedString tag, std::vector<Vect2>* triangles)
{
    int count = 0;
    for (const MetaPropertyBase* property : CollectMetaProperties(playhead, time, time, MetaKind::HitRegion))
    {
        const auto& region = static_cast<const MetaPropertyHitRegion&>(*property);
        if (tag ? region.tags.Contains(tag) : region.tags.empty())
            count += AppendFan(region, time, triangles);
    }
    return count;
}

const MetaPropertyCollisionRegion* FindCollisionRegion(const sPlayhead& playhead, float time)
{
    const MetaPropertyList found = CollectMetaProperties(playhead, time, time, MetaKind::CollisionRegion);
    const auto* region = found.empty() ? nullptr : static_cast<const MetaPropertyCollisionRegion*>(found.front());
    return region && !region->shapes.empty() ? region : nullptr;
}

} // namespace Animation
