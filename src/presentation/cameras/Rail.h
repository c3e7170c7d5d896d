#pragma once

#include "sim/output/CameraDefinition.h"

/// A place on a rail.
struct sRailPoint
{
    const sRailEdge* edge = nullptr; ///< Null only on a rail without edges.
    float t = 0.0f;                  ///< 0 at the edge's first node, 1 at its second.
};

/// The place nearest to `point`; but of the edges that pass very close to it, the one of the highest priority.
sRailPoint FindEdge(const RailCameraDefinition& rail, Vect2 point);

/// Where the view rests: moves `start` by `push`, back onto the rail, then `shift` units along it (towards the edge's
/// second node when positive), and adds the node offset there. At a fork it takes the highest priority that does not
/// turn back.
Vect2 WalkRail(const RailCameraDefinition& rail, sRailPoint start, Vect2 push, float shift);
