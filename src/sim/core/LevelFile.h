#pragma once

#include "sim/core/LevelNodes.h"
#include "util/AABB.h"
#include "util/BinaryReader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Sim
{

/// A level's files lie in the folder "levels/NAME".
inline constexpr std::string_view kLevelsFolder = "levels";
inline constexpr std::string_view kLevelFileName = "level.slev";
inline constexpr std::string_view kSoundMeshFileName = "level.smsh";
inline constexpr std::string_view kMapFileName = "level.mmsh";
inline constexpr std::string_view kScriptFileName = "script.lua";
/// Written into the level's folder by a build of the level that failed, with its errors: until the level builds again,
/// the game does not play what an earlier build left there.
inline constexpr std::string_view kBuildFailureFileName = "build_failure.txt";

/// The first error of the level's last build, when that build failed; empty when it built.
std::string LastBuildFailure(std::string_view level);

/// No level reaches beyond this, so a damaged coordinate cannot ask for an enormous grid.
inline constexpr AABB kLevelLimits{{-262144.0f, -262144.0f}, {262144.0f, 262144.0f}};

struct sLevelSegment
{
    Vect2 start;
    Vect2 end;
    cTagSet tags;
    bool passable = false;
};

struct sLevelLight
{
    cHashedString name;
    std::vector<Vect2> corners; ///< Three for each triangle.
};

/// The contents of a ".slev" file: what the simulation needs of a level, apart from its meshes and its script.
struct sLevelFile
{
    static constexpr std::string_view kMagic = "SLEV";
    static constexpr std::uint32_t kVersion = 1;

    /// On failure the reader has the reason.
    bool Read(BinaryReader& reader);

    AABB bounds;
    std::int32_t widthInCells = 0;
    std::int32_t heightInCells = 0;
    std::vector<sLevelSegment> staticSegments;
    std::vector<sLevelSegment> occlusionSegments;
    std::vector<sLevelSegment> lightOcclusionSegments;
    std::vector<sLevelShimmyNode> shimmyNodes;
    std::vector<sLevelSwingPoint> swingPoints;
    std::vector<sLevelLight> staticLights;
    std::vector<std::vector<Vect2>> pointGroups;
};

/// Reads a magic word and a version, and fails unless they are these.
bool ExpectLevelHeader(BinaryReader& reader, std::string_view magic, std::uint32_t version);
/// Fails on a point outside `kLevelLimits`.
Vect2 ReadLevelPoint(BinaryReader& reader);

/// Reads a count and that many records, each of at least one word.
template <class ReadOne>
auto ReadLevelList(BinaryReader& reader, ReadOne readOne)
{
    std::vector<decltype(readOne(reader))> list;
    for (std::uint32_t left = reader.ReadCount(sizeof(std::uint32_t)); left > 0 && reader.Ok(); --left)
        list.push_back(readOne(reader));
    return list;
}

} // namespace Sim
