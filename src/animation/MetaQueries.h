#pragma once

#include "animation/AnimParams.h"
#include "animation/MetaProperty.h"

#include <boost/container/small_vector.hpp>
#include <vector>

namespace Animation
{

class cAnimation;

/// Where something stands in an animation. Only this animation's own properties count, not its symbols'.
struct sPlayhead
{
    const cAnimation* animation = nullptr; ///< Null has no properties.
    cHashedString label;
    PlayMode playMode = PlayMode::Once;
    bool firstPass = true; ///< False once the state has run its full duration.
};

using MetaPropertyList = boost::container::small_vector<const MetaPropertyBase*, 4>;

/// The properties that meet the window [from, to) of label time, in the order of their file.
MetaPropertyList CollectMetaProperties(const sPlayhead& playhead, float from, float to, MetaKind kind);

/// The number of triangles in the hit regions that carry the tag, or that carry none when none is given.
/// Their points are appended to `triangles` unless that is null.
int CollectHitRegions(const sPlayhead& playhead, float time, cHashedString tag, std::vector<Vect2>* triangles);

/// The first collision region that holds at the time; null when there is none or it has no shape.
const MetaPropertyCollisionRegion* FindCollisionRegion(const sPlayhead& playhead, float time);

} // namespace Animation
