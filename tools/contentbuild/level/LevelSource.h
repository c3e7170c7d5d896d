#pragma once

#include "contentbuild/core/SourceValue.h"
#include "contentbuild/level/LevelScript.h"
#include "contentbuild/level/Solids.h"
#include "sim/core/LevelNodes.h"
#include "sim/perception/SoundMesh.h"
#include "util/Colour.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ContentBuild
{

struct sStaticLightShape
{
    std::string name;
    sSolid shape;

    // Only for its looks.
    Colour colour = kWhite;
    Vect2 source = {};
    float falloff = 0.4f;  ///< How much dimmer it is at the corner farthest from the source.
    float feather = 24.0f; ///< How far past its edges it fades out.
};

struct sFogShape
{
    std::string name;
    sSolid shape;
};

/// A level as its designer wrote it, checked and sorted by kind. docs/formats.md describes the declarations.
struct sLevelSource
{
    /// The names of the functions that a level's source calls.
    static std::vector<std::string_view> DeclarationKinds();
    /// Declarations of other kinds are passed over. Throws cContentError.
    static sLevelSource Read(std::span<const cSourceValue> declarations);

    /// The bounds that the level gives itself, or else those of its contents with a wide margin.
    AABB Bounds() const;

    std::optional<AABB> givenBounds;
    AABB contentBounds;
    double meshCellSize = 256.0;

    std::vector<sLevelEdge> edges; ///< Those that belong to no solid.
    std::vector<sSolid> solids;
    std::vector<sSolid> occluders;
    std::vector<sSolid> lightOccluders;
    std::vector<sStaticLightShape> staticLights;
    std::optional<std::vector<AI::sSoundMeshTriangle>> givenSoundMesh;

    std::vector<Sim::sLevelShimmyNode> shimmyNodes;
    std::vector<Sim::sLevelSwingPoint> swingPoints;
    std::vector<std::vector<Vect2>> pointGroups;

    std::vector<sFogShape> fogShapes;
    // These are read when the scenery is painted, which needs all of the rest.
    std::vector<cSourceValue> layers;
    std::vector<cSourceValue> palettes;
    std::vector<cSourceValue> tintRegions;

    cLevelScript script;
};

} // namespace ContentBuild
