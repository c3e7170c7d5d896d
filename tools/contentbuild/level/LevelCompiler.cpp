#include "contentbuild/level/LevelCompiler.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "contentbuild/core/LuaSource.h"
#include "contentbuild/level/LevelSource.h"
#include "contentbuild/level/LevelWriters.h"
#include "contentbuild/level/TriangleMesh.h"
#include "contentbuild/level/scenery/SceneryCompiler.h"
#include "sim/core/LevelFile.h"
#include "util/BinaryWriter.h"
#include "util/Path.h"
#include "util/StringUtil.h"
#include "util/Units.h"

#include <algorithm>

namespace ContentBuild
{
namespace
{

/// The sound path finder keeps a triangle's index in 16 bits.
constexpr std::size_t kMaxSoundTriangles = 65535;

/// The solids as one body, and its outline.
struct sTerrain
{
    cSolidUnion solids;
    std::vector<sLevelEdge> outline = solids.Outline();
};

template <class T>
std::vector<T> Joined(std::vector<T> first, const std::vector<T>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::vector<Sim::sLevelSegment> ToSegments(const std::vector<sLevelEdge>& edges)
{
    std::vector<Sim::sLevelSegment> segments;
    for (const sLevelEdge& edge : edges)
        segments.emplace_back(Sim::sLevelSegment{edge.start, edge.end, {}, edge.passable}).tags.FromString(edge.tags);
    return segments;
}

bool IsOpaque(const sSolid& solid)
{
    cTagSet tags;
    tags.FromString(solid.tags);
    return !tags.Contains("transparent"_hash);
}

/// Empty when sight is blocked by just what blocks bodies. Glass is left out, which bares the walls that it touches.
std::vector<sLevelEdge> OcclusionEdges(const sLevelSource& level)
{
    if (level.occluders.empty() && std::ranges::all_of(level.solids, IsOpaque))
        return {};
    std::vector<sSolid> opaque;
    std::ranges::copy_if(level.solids, std::back_inserter(opaque), IsOpaque);
    return Joined(level.edges, cSolidUnion(Joined(opaque, level.occluders)).Outline());
}

Sim::sLevelLight LightOpenSpace(const sStaticLightShape& light, const sTerrain& terrain, double cellSize)
{
    const std::vector<sLevelEdge> borders = Joined(cSolidUnion({light.shape}).Outline(), terrain.outline);
    const auto isLit = [&](sPoint point) { return light.shape.Contains(point) && !terrain.solids.Contains(point); };

    Sim::sLevelLight lit{cHashedString(light.name), {}};
    for (const Triangle& triangle : Triangulate(light.shape.Bounds(), cellSize, borders, isLit))
        lit.corners.insert(lit.corners.end(), triangle.begin(), triangle.end());
    return lit;
}

int CellsUpTo(float coordinate)
{
    return std::max(1, static_cast<int>(std::ceil(coordinate / kUnitsPerCell)));
}

Sim::sLevelFile MakeLevelFile(const sLevelSource& level, const sTerrain& terrain)
{
    Sim::sLevelFile file;
    file.bounds = level.Bounds();
    file.widthInCells = CellsUpTo(file.bounds.max.x);
    file.heightInCells = CellsUpTo(file.bounds.max.y);
    file.staticSegments = ToSegments(Joined(level.edges, terrain.outline));
    file.occlusionSegments = ToSegments(OcclusionEdges(level));
    file.lightOcclusionSegments = ToSegments(cSolidUnion(level.lightOccluders).Outline());
    file.shimmyNodes = level.shimmyNodes;
    file.swingPoints = level.swingPoints;
    for (const sStaticLightShape& light : level.staticLights)
        file.staticLights.push_back(LightOpenSpace(light, terrain, level.meshCellSize));
    file.pointGroups = level.pointGroups;
    return file;
}

std::vector<AI::sSoundMeshTriangle> MakeSoundMesh(const std::vector<Triangle>& openSpace)
{
    if (openSpace.size() > kMaxSoundTriangles)
        throw cContentError("the sound mesh has too many triangles; raise mesh_cell_size or shrink the bounds");
    TriangleLinks links = LinkAdjacentTriangles(openSpace);
    std::vector<AI::sSoundMeshTriangle> mesh;
    for (std::size_t index = 0; index < openSpace.size(); ++index)
        mesh.push_back({openSpace[index], std::move(links[index])});
    return mesh;
}

} // namespace

void CompileLevel(cBuildJob& job)
{
    const sLuaSource source = RunLuaSource(job, sLevelSource::DeclarationKinds());
    WriteLevel(job, sLevelSource::Read(source.declarations), job.Stem());
}

std::string LevelFailureRecord(const std::string& source)
{
    const std::string stem = source.substr(0, source.size() - kLevelSuffix.size());
    return Util::ToLowerCopy(Util::MakePath(stem, Sim::kBuildFailureFileName));
}

void WriteLevel(cBuildJob& job, const sLevelSource& level, const std::string& folder)
{
    const sTerrain terrain{cSolidUnion(level.solids)};
    const std::vector<Triangle> openSpace = Triangulate(level.Bounds(), level.meshCellSize, terrain.outline,
                                                        [&](sPoint point) { return !terrain.solids.Contains(point); });
    BinaryWriter soundMesh;
    AI::cSoundMesh::Write(soundMesh, level.givenSoundMesh ? *level.givenSoundMesh : MakeSoundMesh(openSpace));

    const Sim::sLevelFile file = MakeLevelFile(level, terrain);
    const Vect2 worldSize = Vect2{float(file.widthInCells), float(file.heightInCells)} * kUnitsPerCell;

    WriteScenery(job, {level, terrain.solids, terrain.outline, worldSize}, folder);
    job.Write(Util::MakePath(folder, Sim::kLevelFileName), WriteLevelFile(file));
    job.Write(Util::MakePath(folder, Sim::kSoundMeshFileName), soundMesh.Bytes());
    job.Write(Util::MakePath(folder, Sim::kMapFileName), WriteMapFile(openSpace, Joined(level.edges, terrain.outline)));
    job.Write(Util::MakePath(folder, Sim::kScriptFileName), level.script.ToLua(job.SourcePath()));
}

} // namespace ContentBuild
