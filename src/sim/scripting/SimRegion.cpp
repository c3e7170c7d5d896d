#include "sim/scripting/SimRegion.h"

#include "sim/scripting/LoadComplaints.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/Geometry.h"
#include "util/LuaObject.h"
#include "util/Matrix23.h"
#include "util/Serializer.h"

#include <utility>

namespace
{

bool AnyTriangleContains(const std::vector<Vect2>& vertices, Vect2 point)
{
    for (std::size_t first = 0; first + 3 <= vertices.size(); first += 3)
        if (Geometry::PointInTriangle(point, vertices[first], vertices[first + 1], vertices[first + 2]))
            return true;
    return false;
}

/// What each kind of region needs, in a designer's words.
void NoteMissingKeys(const LuaObject& table, SimRegion::Kind kind)
{
    using enum SimRegion::Kind;
    const auto need = [&](const char* key, std::string_view words) {
        if (!table.Has(key))
            Sim::cLoadComplaints::NoteMisread(table, key, words);
    };
    if (kind == Point || kind == Rectangle || kind == Circle)
        need("Position", sLuaFieldKind<Vect2>::kWords);
    if (kind == Rectangle)
        need("Size", "a size { width, height }");
    if (kind == Circle)
        need("Radius", "a number");
    if (kind == Polygon && !table.Table("Vertices"))
        Sim::cLoadComplaints::NoteMisread(table, "Vertices", "a list of positions { { x, y }, ... }");
    for (const auto& [index, vertex] : table.Table("Vertices").Entries())
        if (Vect2 corner; !vertex.As(corner))
            Sim::cLoadComplaints::NoteMisread(table["Vertices"], index.AsString(), sLuaFieldKind<Vect2>::kWords);
}

/// A polygon is made of triangles, three corners each: with fewer it holds no point, and the corners after the last
/// whole triangle are dropped, so that its trigger never fires where only they reach.
void NoteCornersOfNoTriangle(const LuaObject& table)
{
    constexpr std::size_t kTriangleCorners = 3;
    const LuaObject vertices = table.Table("Vertices");
    const std::size_t count = vertices.Entries().size();
    if (!vertices || (count >= kTriangleCorners && count % kTriangleCorners == 0))
        return;
    Sim::cLoadComplaints::NoteMistake(table, "Vertices",
                                      "'Vertices' must be the corners of a triangle or more, three positions "
                                      "{ { x, y }, ... } for each, found " +
                                          std::to_string(count) + (count == 1 ? " position" : " positions"));
}

using Sim::KeyKind;
constexpr Sim::sKeyDecl kPointKeys[] = {{"Type", KeyKind::Number}, {"Position", KeyKind::Point}};
constexpr Sim::sKeyDecl kRectangleKeys[] = {
    {"Type", KeyKind::Number}, {"Position", KeyKind::Point}, {"Size", KeyKind::Point}};
constexpr Sim::sKeyDecl kCircleKeys[] = {
    {"Type", KeyKind::Number}, {"Position", KeyKind::Point}, {"Radius", KeyKind::Number}};
constexpr Sim::sKeyDecl kPolygonKeys[] = {{"Type", KeyKind::Number}, {"Vertices", KeyKind::Points}};

} // namespace

Sim::KeyDeclarations SimRegion::KeysOf(Kind kind)
{
    switch (kind)
    {
    case Kind::Point:
        return kPointKeys;
    case Kind::Rectangle:
        return kRectangleKeys;
    case Kind::Circle:
        return kCircleKeys;
    case Kind::Polygon:
        return kPolygonKeys;
    default:
        return {};
    }
}

const char* SimRegion::WordsFor(Kind kind)
{
    switch (kind)
    {
    case Kind::Point:
        return "a point";
    case Kind::Rectangle:
        return "a rectangle";
    case Kind::Circle:
        return "a circle";
    case Kind::Polygon:
        return "a polygon";
    default:
        return "a region of no kind";
    }
}

SimRegion SimRegion::MakeRectangle(Vect2 corner, Vect2 size)
{
    return {Kind::Rectangle, corner, size, {}};
}

SimRegion SimRegion::MakeCircle(Vect2 centre, float radius)
{
    return {Kind::Circle, centre, {radius, radius}, {}};
}

SimRegion SimRegion::MakePolygon(std::vector<Vect2> vertices)
{
    AABB bounds;
    for (const Vect2 vertex : vertices)
        bounds.Extend(vertex);
    return {Kind::Polygon, bounds.min, bounds.GetSize(), std::move(vertices)};
}

SimRegion SimRegion::LoadLua(const LuaObject& table)
{
    const Sim::cLoadComplaints::cEntry entry(table, "");
    const Vect2 position = table.GetOr("Position", Vect2{});
    const Kind kind = table.GetOr("Type", Kind::None);
    if (kind < Kind::Point || kind > Kind::Polygon)
        Sim::cLoadComplaints::NoteMisread(table, "Type", "1 (a point), 2 (a rectangle), 3 (a circle) or 4 (a polygon)");
    NoteMissingKeys(table, kind);
    if (kind == Kind::Polygon)
        NoteCornersOfNoTriangle(table);
    switch (kind)
    {
    case Kind::Point:
        return {Kind::Point, position, {}, {}};
    case Kind::Rectangle:
        return MakeRectangle(position, table.GetOr("Size", Vect2{}));
    case Kind::Circle:
        return MakeCircle(position, table.GetOr("Radius", 0.0f));
    case Kind::Polygon:
        return MakePolygon(table.GetOr("Vertices", std::vector<Vect2>{}));
    default:
        return {};
    }
}

bool ReadLua(const LuaObject& table, SimRegion& region)
{
    if (table.IsTable())
        region = SimRegion::LoadLua(table);
    return table.IsTable();
}

bool SimRegion::Read(BinaryReader& reader)
{
    SimRegion stored;
    cSerializer serializer(reader);
    stored.Serialize(serializer);
    if (reader.Ok())
        *this = std::move(stored);
    return reader.Ok();
}

void SimRegion::Write(BinaryWriter& writer) const
{
    cSerializer serializer(writer);
    SimRegion(*this).Serialize(serializer);
}

void SimRegion::Serialize(cSerializer& serializer)
{
    serializer.Serialize("kind", kind);
    serializer.Serialize("position", position);
    serializer.Serialize("size", size);
    if (kind != Kind::Polygon)
        return vertices.clear();

    serializer.Serialize("vertices", vertices);
    if (serializer.IsReading())
        *this = MakePolygon(std::move(vertices));
}

bool SimRegion::Contains(Vect2 point) const
{
    switch (kind)
    {
    case Kind::Point:
        return point == position;
    case Kind::Rectangle:
        return GetBounds().Contains(point);
    case Kind::Circle:
        return point.DistanceSq(position) < size.x * size.x;
    case Kind::Polygon:
        return GetBounds().Contains(point) && AnyTriangleContains(vertices, point);
    default:
        return false;
    }
}

AABB SimRegion::GetBounds() const
{
    switch (kind)
    {
    case Kind::Point:
        return {position, position};
    case Kind::Rectangle:
    case Kind::Polygon:
        return MakeAABBFromPositionSize(position, size);
    case Kind::Circle:
        return AABB::FromCentre(position, {size.x, size.x});
    default:
        return {};
    }
}

void SimRegion::Transform(const Matrix23& transform)
{
    if (kind == Kind::Point || kind == Kind::Circle)
        position = transform.TransformPoint(position);
    else if (kind == Kind::Rectangle || kind == Kind::Polygon)
        position += transform.GetTranslation();
    for (Vect2& vertex : vertices)
        vertex += transform.GetTranslation();
}
