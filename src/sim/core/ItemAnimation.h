#pragma once

#include "util/HashedString.h"
#include "util/Vect2.h"

#include <vector>

namespace Physics
{
class cGeo;
}

namespace Sim
{
class cGameItem;
struct Context;
} // namespace Sim

/// The metadata of whatever an item is playing. An item without a state graph or an animation has none.
namespace Animation
{

/// Makes metadata that loads from now on carry its actions and collision geometries.
void AttachSimulationMetadata();

/// Runs the actions whose moments lie in [from, to) of substate time, unless their condition fails.
void FireMetaActions(Sim::cGameItem& item, float from, float to, const Sim::Context& context);

/// The substate time of the first action that is due within one duration from now.
bool FindNextMetaActionTime(const Sim::cGameItem& item, float& time);

/// The number of triangles in the current hit regions that carry the tag, or that carry none when none is given.
/// Their points, in the item's own space, are appended to `triangles` unless that is null.
int CollectHitRegions(const Sim::cGameItem& item, cHashedString tag, std::vector<Vect2>* triangles);

/// Replaces `triangles` with those of the type's collision symbols in the current frame, three world points each.
void CollectCollisionTriangles(const Sim::cGameItem& item, std::vector<Vect2>& triangles);

struct sCollisionShape
{
    const Physics::cGeo* geometry = nullptr;
    cHashedString symbol; ///< The one that the item's brush follows.
};

sCollisionShape CollectCollisionRegions(const Sim::cGameItem& item);

} // namespace Animation
