#pragma once

#include "sim/physics/Brush.h"
#include "sim/physics/EdgeRef.h"
#include "sim/physics/Geo.h"

namespace Physics
{

/// An edge seen through its brush, in world coordinates. False when there is no such edge. Not for keeping.
struct sPlacedEdge
{
    /// `owner` may be null.
    sPlacedEdge(const cBrush* owner, std::int32_t edgeIndex)
        : brush(owner), geo(owner ? owner->GetGeo() : nullptr),
          edge(geo ? geo->GetEdge(edgeIndex) : nullptr), ref{owner ? owner->GetId() : kNoEntity, edgeIndex}
    {
    }

    explicit operator bool() const { return edge != nullptr; }

    Vect2 LocalStart() const { return geo->StartOf(*edge); }
    Vect2 LocalEnd() const { return geo->EndOf(*edge); }
    Vect2 Start() const { return brush->GetTransform().TransformPoint(LocalStart()); }
    Vect2 End() const { return brush->GetTransform().TransformPoint(LocalEnd()); }
    Vect2 Normal() const { return brush->GetTransform().TransformVector(edge->normal); }
    Vect2 Direction() const { return brush->GetTransform().TransformVector(edge->direction); }

    /// A parameter is 0 at the edge's start and 1 at its end.
    Vect2 PointAt(float parameter) const
    {
        return brush->GetTransform().TransformPoint(LocalStart() + edge->direction * (parameter * edge->length));
    }
    float ParameterOf(Vect2 point) const { return (point - Start()).Dot(Direction()) / edge->length; }

    const cBrush* brush;
    const cGeo* geo;
    const sGeoEdge* edge;
    sEdgeRef ref;
};

} // namespace Physics
