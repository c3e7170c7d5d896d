#include "util/KeyedPolygon.h"

#include "util/BinaryReader.h"

#include <algorithm>

bool ReadKeyedPolygons(BinaryReader& reader, std::vector<sKeyedPolygon>& polygons)
{
    constexpr std::size_t kEmptyPolygonSize = sizeof(float) + sizeof(std::uint32_t);
    polygons.resize(reader.ReadCount(kEmptyPolygonSize));
    for (sKeyedPolygon& polygon : polygons)
    {
        polygon.key = reader.ReadF32();
        polygon.points.resize(reader.ReadCount(sizeof(Vect2)));
        for (Vect2& point : polygon.points)
            point = reader.ReadVect2();
    }
    return reader.Ok();
}

void InterpolateKeyedPolygon(std::span<const sKeyedPolygon> polygons, float key, std::vector<Vect2>& points)
{
    points.clear();
    if (polygons.empty())
        return;

    const auto after =
        std::ranges::find_if(polygons, [key](const sKeyedPolygon& polygon) { return polygon.key >= key; });
    points = after == polygons.end() ? polygons.back().points : after->points;
    if (after == polygons.begin() || after == polygons.end())
        return;

    const sKeyedPolygon& before = *(after - 1);
    const float fraction = (key - before.key) / (after->key - before.key);
    for (std::size_t i = 0; i < std::min(points.size(), before.points.size()); ++i)
        points[i] = Vect2::Lerp(before.points[i], points[i], fraction);
}
