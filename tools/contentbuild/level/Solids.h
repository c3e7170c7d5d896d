#pragma once

#include "sim/physics/BoxGrid.h"
#include "util/AABB.h"
#include "util/Vect2.h"

#include <cmath>
#include <string>
#include <vector>

namespace ContentBuild
{

/// A point in double precision: far from the origin, floats cannot tell the two sides of an edge apart.
struct sPoint
{
    double x = 0;
    double y = 0;

    static sPoint From(Vect2 point) { return {point.x, point.y}; }
    Vect2 ToVect2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    sPoint operator+(sPoint other) const { return {x + other.x, y + other.y}; }
    sPoint operator-(sPoint other) const { return {x - other.x, y - other.y}; }
    sPoint operator*(double scale) const { return {x * scale, y * scale}; }
    double Dot(sPoint other) const { return x * other.x + y * other.y; }
    double Cross(sPoint other) const { return x * other.y - y * other.x; }
    double Length() const { return std::sqrt(Dot(*this)); }
};

/// Lengths below this count as nothing.
constexpr double kTolerance = 0.01;
/// Boxes are grown by this before they are compared, so that rounding cannot part two that touch.
constexpr float kBoxSlack = 0.1f;

/// A one-sided collision edge. Its free side is on the left of start -> end.
struct sLevelEdge
{
    Vect2 start;
    Vect2 end;
    std::string tags = {};
    bool passable = false;

    AABB Bounds() const { return AABB::FromPoints(start, end); }
};

/// A simple polygon, clockwise. Each edge gets `tags`, and those of the way that it faces.
struct sSolid
{
    std::vector<Vect2> corners;
    std::string tags = {};
    std::string topTags = {};
    std::string sideTags = {};
    std::string bottomTags = {};

    AABB Bounds() const;
    bool Contains(sPoint point) const;
};

/// The union of solids that may touch and overlap.
class cSolidUnion
{
public:
    explicit cSolidUnion(std::vector<sSolid> solids);

    bool Contains(sPoint point) const;
    /// The edges that face open space, solid by solid. Where two solids share a face, the earlier gives it.
    std::vector<sLevelEdge> Outline() const;

private:
    void AddExposedParts(std::int32_t solid, const sLevelEdge& edge, std::vector<sLevelEdge>& outline) const;

    std::vector<sSolid> solids;
    Physics::cBoxGrid grid;
};

} // namespace ContentBuild
