#include "animation/MetaProperty.h"

#include "animation/CanimFormat.h"
#include "util/BinaryReader.h"

#include <algorithm>

namespace Animation
{
namespace
{

std::unique_ptr<MetaPropertyBase> MakeProperty(MetaKind kind)
{
    switch (kind)
    {
    case MetaKind::Actions:
        return std::make_unique<MetaPropertyActions>();
    case MetaKind::Tags:
        return std::make_unique<MetaPropertyTags>();
    case MetaKind::HitRegion:
        return std::make_unique<MetaPropertyHitRegion>();
    case MetaKind::CollisionRegion:
        return std::make_unique<MetaPropertyCollisionRegion>();
    case MetaKind::PEG:
        return std::make_unique<MetaPropertyPEG>();
    default:
        return nullptr;
    }
}

} // namespace

bool MetaPropertyBase::Meets(float from, float to) const
{
    const bool begun = start < to || (start == to && to == from);
    return (from < end && begun) || (start == end && end == from);
}

void MetaPropertyActions::Read(BinaryReader& reader)
{
    chunk = reader.ReadString();
}

void MetaPropertyTags::Read(BinaryReader& reader)
{
    tags.Read(reader);
}

void MetaPropertyHitRegion::Read(BinaryReader& reader)
{
    ReadKeyedPolygons(reader, polygons);
    tags.Read(reader);
    for (const sKeyedPolygon& polygon : polygons)
        if (polygon.points.size() != polygons.front().points.size())
            reader.Fail("the polygons of a hit region differ in their number of points");
}

void MetaPropertyCollisionRegion::Read(BinaryReader& reader)
{
    constexpr std::size_t kSmallestShapeBytes = 8;
    constexpr std::size_t kSmallestEdgeBytes = 21;
    shapes.resize(reader.ReadCount(kSmallestShapeBytes));
    for (sShape& shape : shapes)
    {
        shape.progress = reader.ReadF32();
        shape.edges.resize(reader.ReadCount(kSmallestEdgeBytes));
        for (sEdge& edge : shape.edges)
        {
            edge.from = reader.ReadFiniteVect2();
            edge.to = reader.ReadFiniteVect2();
            edge.passable = reader.ReadBool();
            edge.tags.Read(reader);
        }
    }
    symbol = reader.Read<cHashedString>();
}

std::size_t MetaPropertyCollisionRegion::FindShape(float time) const
{
    const float progress = GetProgress(time);
    std::size_t index = 0;
    while (index + 1 < shapes.size() && shapes[index + 1].progress < progress)
        ++index;
    return index;
}

void MetaPropertyPEG::Read(BinaryReader& reader)
{
    effect = cHashedString(reader.ReadStringView());
}

std::unique_ptr<MetaPropertyBase> ReadMetaProperty(BinaryReader& reader, std::uint32_t version)
{
    constexpr std::size_t kUnusedWord = sizeof(std::uint32_t);
    const auto kind = reader.Read<MetaKind>();
    std::unique_ptr<MetaPropertyBase> property = MakeProperty(kind);
    if (!property)
    {
        reader.Fail("unknown kind of property");
        return nullptr;
    }

    property->kind = kind;
    reader.Skip(kUnusedWord);
    property->label = reader.Read<cHashedString>();
    property->start = reader.ReadF32();
    property->end = reader.ReadF32();
    reader.Skip(kUnusedWord);
    if (version == Format::kMetaFlagsVersion)
        property->firstPassOnly = reader.ReadU32() & Format::kMetaFirstPassFlag;
    property->Read(reader);
    return reader.Ok() ? std::move(property) : nullptr;
}

} // namespace Animation
