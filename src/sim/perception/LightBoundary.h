#pragma once

#include "util/Vect2.h"

#include <cstddef>
#include <vector>

namespace Sim
{

struct sLightCone;

/// The outline of a lit area, counter-clockwise as seen from its apex. It starts as the cone's arc and is cut back by
/// each edge that stands in the light.
class cLightBoundary
{
public:
    struct BoundarySegment
    {
        Vect2 a;
        Vect2 b;
        float reach; ///< The squared distance of the farther end from the apex.
        bool onEdge; ///< Lies on an occluding edge, not on the arc.
    };

    /// Starts over with a chord for every whole 15 degrees of the cone.
    void AddConeArc(const sLightCone& cone);
    /// Cuts away what an edge at that squared distance from the apex hides. Returns a squared distance beyond which
    /// no farther edge can cut anything.
    float Clip(Vect2 edgeStart, Vect2 edgeEnd, float distanceSq);
    /// Joins neighbours that continue one straight line.
    void MergeStraightRuns();

    const std::vector<BoundarySegment>& GetSegments() const { return segments; }

private:
    BoundarySegment MakeSegment(Vect2 a, Vect2 b, bool onEdge) const;
    /// Returns how many segments now stand where this one did.
    std::size_t ClipSegment(std::size_t index, Vect2 edgeStart, Vect2 edgeEnd);

    Vect2 apex;
    std::vector<BoundarySegment> segments;
};

} // namespace Sim
