#pragma once

#include "sim/scripting/KeyDeclarations.h"
#include "util/AABB.h"
#include "util/LuaObject.h"
#include "util/Vect2.h"

#include <cstdint>
#include <vector>

class BinaryReader;
class BinaryWriter;
class cSerializer;
struct Matrix23;

/// The one shape of level scripts, in world coordinates.
struct SimRegion
{
    enum class Kind : std::uint32_t
    {
        None = 0,
        Point = 1,
        Rectangle = 2,
        Circle = 3,
        Polygon = 4,
    };

    static SimRegion MakeRectangle(Vect2 corner, Vect2 size);
    static SimRegion MakeCircle(Vect2 centre, float radius);
    static SimRegion MakePolygon(std::vector<Vect2> vertices);

    /// A table without a known "Type" gives a region of no kind, which contains nothing. Such a table of a level's, or
    /// one without the keys of its kind, is named as a designer's mistake.
    static SimRegion LoadLua(const LuaObject& table);

    /// The keys of a region of the kind, `Type` among them; none for no kind.
    static Sim::KeyDeclarations KeysOf(Kind kind);
    /// The kind in a designer's words: "a rectangle".
    static const char* WordsFor(Kind kind);

    /// False, with the region unchanged, when the data runs out.
    bool Read(BinaryReader& reader);
    void Write(BinaryWriter& writer) const;
    /// The same bytes as `Read` and `Write`.
    void Serialize(cSerializer& serializer);

    /// Rectangles and polygons include their edges; circles do not.
    bool Contains(Vect2 point) const;
    AABB GetBounds() const;

    /// Moves the region; it is never turned or scaled.
    void Transform(const Matrix23& transform);

    bool operator==(const SimRegion&) const = default;

    Kind kind = Kind::None;
    Vect2 position;              ///< The point, the centre of a circle, or the lowest corner of the bounds.
    Vect2 size;                  ///< The extent of the bounds; for a circle, its radius twice over.
    std::vector<Vect2> vertices; ///< A polygon's triangles, three vertices each.
};

/// Lets `LuaObject::Get` read a region.
bool ReadLua(const LuaObject& table, SimRegion& region);

template <>
struct sLuaFieldKind<SimRegion>
{
    static constexpr const char* kWords = "a region { Type = 2, Position = { x, y }, Size = { width, height } }";
};
