#pragma once

#include "util/Vect2.h"

#include <span>
#include <vector>

class BinaryReader;

/// One shape of a polygon that changes over time.
struct sKeyedPolygon
{
    float key = 0.0f;
    std::vector<Vect2> points;
};

/// A u32 count, then for each an f32 key, a u32 count and that many points.
bool ReadKeyedPolygons(BinaryReader& reader, std::vector<sKeyedPolygon>& polygons);

/// Replaces `points` with the shape at `key`. Between two shapes it has as many points as the later one.
void InterpolateKeyedPolygon(std::span<const sKeyedPolygon> polygons, float key, std::vector<Vect2>& points);
