#include "contentbuild/level/LevelSource.h"

#include "contentbuild/core/SourceColour.h"
#include "sim/core/LevelFile.h"

#include <algorithm>

namespace ContentBuild
{
namespace
{

constexpr float kDefaultMargin = 2048.0f;
constexpr double kSmallestMeshCell = 32.0;

Vect2 Place(sLevelSource& level, const cSourceValue& entry, Vect2 point)
{
    if (!Sim::kLevelLimits.Grown(-kDefaultMargin).Contains(point))
        entry.Fail("lies too far from the origin");
    level.contentBounds.Extend(point);
    return point;
}

Vect2 ReadPlace(sLevelSource& level, const cSourceValue& point)
{
    return Place(level, point, point.Point());
}

std::vector<Vect2> ReadPlaces(sLevelSource& level, const cSourceValue& list, std::size_t least)
{
    std::vector<Vect2> points;
    for (const cSourceValue& point : list.Items())
        points.push_back(ReadPlace(level, point));
    if (points.size() < least)
        list.Fail("expected at least " + std::to_string(least) + " points");
    return points;
}

cTagSet ReadTagSet(const cSourceValue& tags)
{
    cTagSet set;
    set.FromString(ReadTagText(tags));
    return set;
}

std::vector<Vect2> ReadRectCorners(sLevelSource& level, const cSourceValue& rect)
{
    const Vect2 origin = Place(level, rect, {rect.At(0).Float(), rect.At(1).Float()});
    const Vect2 opposite = Place(level, rect, origin + Vect2{rect.At(2).Float(), rect.At(3).Float()});
    const AABB box = AABB::FromPoints(origin, opposite);
    return {{box.min.x, box.max.y}, box.max, {box.max.x, box.min.y}, box.min};
}

/// `rect = { x, y, width, height }` or `points = { ... }` in either winding.
sSolid ReadShape(sLevelSource& level, const cSourceValue& entry)
{
    if (entry.Has("rect") == entry.Has("points"))
        entry.Fail("expected either rect or points");
    std::vector<Vect2> corners =
        entry.Has("rect") ? ReadRectCorners(level, entry["rect"]) : ReadPlaces(level, entry["points"], 3);

    double twiceArea = 0;
    Vect2 previous = corners.back();
    for (const Vect2 corner : corners)
    {
        if (corner == previous)
            entry.Fail("two neighbouring corners are the same");
        twiceArea += sPoint::From(previous).Cross(sPoint::From(corner));
        previous = corner;
    }
    if (std::abs(twiceArea) < 1.0)
        entry.Fail("the shape has no area");
    if (twiceArea > 0)
        std::ranges::reverse(corners);
    return {std::move(corners)};
}

void ReadSettings(sLevelSource& level, const cSourceValue& entry)
{
    entry.AllowOnly({"min", "max", "mesh_cell_size"});
    if (entry.Has("min") || entry.Has("max"))
    {
        const Vect2 min = Place(level, entry, entry["min"].Point({}));
        level.givenBounds = AABB{min, ReadPlace(level, entry["max"])};
        if (level.givenBounds->IsEmpty())
            entry.Fail("max lies below or left of min");
    }
    level.meshCellSize = entry["mesh_cell_size"].Number(level.meshCellSize);
    if (level.meshCellSize < kSmallestMeshCell)
        entry["mesh_cell_size"].Fail("too small");
}

void ReadSolid(sLevelSource& level, const cSourceValue& entry)
{
    entry.AllowOnly({"rect", "points", "tags", "top_tags", "side_tags", "bottom_tags"});
    sSolid& solid = level.solids.emplace_back(ReadShape(level, entry));
    solid.tags = ReadTagText(entry["tags"]);
    solid.topTags = ReadTagText(entry["top_tags"]);
    solid.sideTags = ReadTagText(entry["side_tags"]);
    solid.bottomTags = ReadTagText(entry["bottom_tags"]);
}

template <std::vector<sSolid> sLevelSource::*List>
void ReadOccluder(sLevelSource& level, const cSourceValue& entry)
{
    entry.AllowOnly({"rect", "points"});
    (level.*List).push_back(ReadShape(level, entry));
}

void ReadEdges(sLevelSource& level, const cSourceValue& entry)
{
    entry.AllowOnly({"tags", "passable"});
    const std::vector<Vect2> points = ReadPlaces(level, entry, 2);
    for (std::size_t index = 1; index < points.size(); ++index)
        level.edges.push_back(
            {points[index - 1], points[index], ReadTagText(entry["tags"]), entry["passable"].Bool(false)});
}

void ReadPlatform(sLevelSource& level, const cSourceValue& entry)
{
    entry.AllowOnly({"from", "to", "tags"});
    Vect2 left = ReadPlace(level, entry["from"]);
    Vect2 right = ReadPlace(level, entry["to"]);
    if (right.x < left.x)
        std::swap(left, right);
    level.edges.push_back({left, right, ReadTagText(entry["tags"]), true});
}

void ReadStaticLight(sLevelSource& level, const cSourceValue& entry)
{
    entry.AllowOnly({"name", "rect", "points", "colour", "source", "falloff", "feather"});
    sStaticLightShape light{entry["name"].Text(""), ReadShape(level, entry)};
    const AABB bounds = light.shape.Bounds();
    light.colour = ReadColour(entry["colour"], light.colour);
    light.source = entry["source"].Point({bounds.GetCentre().x, bounds.max.y});
    light.falloff = entry["falloff"].Float(light.falloff);
    light.feather = std::min(entry["feather"].Float(light.feather), kDefaultMargin / 2.0f);
    level.staticLights.push_back(std::move(light));
}

void ReadFogShape(sLevelSource& level, const cSourceValue& entry)
{
    entry.AllowOnly({"name", "rect", "points"});
    level.fogShapes.push_back({entry["name"].Text(), ReadShape(level, entry)});
}

template <std::vector<cSourceValue> sLevelSource::*List>
void KeepForScenery(sLevelSource& level, const cSourceValue& entry)
{
    (level.*List).push_back(entry);
}

void ReadSoundMesh(sLevelSource& level, const cSourceValue& entry)
{
    entry.AllowOnly({});
    level.givenSoundMesh.emplace();
    for (const cSourceValue& triangle : entry.Items())
    {
        triangle.AllowOnly({"neighbours"});
        const std::vector<Vect2> corners = ReadPlaces(level, triangle, 3);
        auto& added = level.givenSoundMesh->emplace_back();
        added.corners = {corners[0], corners[1], corners[2]};
        for (const cSourceValue& neighbour : triangle["neighbours"].Items())
        {
            if (neighbour.Int() < 1 || neighbour.Int() > std::ssize(entry.Items()))
                neighbour.Fail("no such triangle");
            added.neighbours.push_back(neighbour.Int() - 1);
        }
    }
}

void ReadShimmy(sLevelSource& level, const cSourceValue& entry)
{
    entry.AllowOnly({"from", "to", "tags"});
    level.shimmyNodes.push_back(
        {ReadTagSet(entry["tags"]), ReadPlace(level, entry["from"]), ReadPlace(level, entry["to"])});
}

void ReadSwingPoint(sLevelSource& level, const cSourceValue& entry)
{
    entry.AllowOnly({"at", "on_wall", "tags"});
    level.swingPoints.push_back(
        {ReadPlace(level, entry["at"]), entry["on_wall"].Bool(false), ReadTagSet(entry["tags"])});
}

void ReadPointGroup(sLevelSource& level, const cSourceValue& entry)
{
    entry.AllowOnly({});
    level.pointGroups.push_back(ReadPlaces(level, entry, 1));
}

void ReadItem(sLevelSource& level, const cSourceValue& entry)
{
    ReadPlace(level, entry["at"]);
    level.script.AddItem(entry);
}

void ReadCheckpoint(sLevelSource& level, const cSourceValue& entry)
{
    if (entry.Has("SpawnLocation"))
        ReadPlace(level, entry["SpawnLocation"]);
    level.script.AddCheckpoint(entry);
}

struct sDeclarationReader
{
    std::string_view kind;
    void (*read)(sLevelSource&, const cSourceValue&);
};

constexpr sDeclarationReader kReaders[] = {
    {"level", ReadSettings},
    {"solid", ReadSolid},
    {"platform", ReadPlatform},
    {"edges", ReadEdges},
    {"occluder", ReadOccluder<&sLevelSource::occluders>},
    {"light_occluder", ReadOccluder<&sLevelSource::lightOccluders>},
    {"static_light", ReadStaticLight},
    {"fog_shape", ReadFogShape},
    {"layer", KeepForScenery<&sLevelSource::layers>},
    {"palette", KeepForScenery<&sLevelSource::palettes>},
    {"tint_region", KeepForScenery<&sLevelSource::tintRegions>},
    {"sound_mesh", ReadSoundMesh},
    {"shimmy", ReadShimmy},
    {"swing_point", ReadSwingPoint},
    {"point_group", ReadPointGroup},
    {"item", ReadItem},
    {"checkpoint", ReadCheckpoint},
    {"actions", [](sLevelSource& level, const cSourceValue& entry) { level.script.AddActions(entry); }},
    {"action_map", [](sLevelSource& level, const cSourceValue& entry) { level.script.AddNamedActions(entry); }},
};

} // namespace

std::vector<std::string_view> sLevelSource::DeclarationKinds()
{
    std::vector<std::string_view> kinds;
    for (const sDeclarationReader& reader : kReaders)
        kinds.push_back(reader.kind);
    return kinds;
}

sLevelSource sLevelSource::Read(std::span<const cSourceValue> declarations)
{
    sLevelSource level;
    for (const cSourceValue& entry : declarations)
        if (const auto reader = std::ranges::find(kReaders, entry.Key(), &sDeclarationReader::kind);
            reader != std::end(kReaders))
            reader->read(level, entry);
    return level;
}

AABB sLevelSource::Bounds() const
{
    return givenBounds.value_or((contentBounds.IsEmpty() ? AABB{{}, {}} : contentBounds).Grown(kDefaultMargin));
}

} // namespace ContentBuild
