#pragma once

#include "sim/core/LevelScenery.h"
#include "util/AABB.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ContentBuild
{

class cBuildJob;
struct sImage;

/// SVG elements, and the part of their space that is wanted.
struct sChunkArt
{
    std::string svg;
    AABB extent;
    float resolution = 1.0f; ///< Pixels for each unit.
    Sim::LayerKind kind = Sim::LayerKind::Alpha;
    std::int32_t layerNumber = 0;
};

/// One record of a level's vertex file.
struct sTileGeometry
{
    std::uint32_t key = 0;
    std::vector<Sim::sTileVertex> main;
    std::vector<Sim::sTileVertex> prepass;
};

/// Cuts the pictures of a level into tiles, and writes their textures. Tiles that look alike share one, and their
/// triangles leave out what is clear.
class cTileCutter
{
public:
    cTileCutter(cBuildJob& job, std::string folder) : job(job), folder(std::move(folder)) {}

    Sim::sChunk Cut(const sChunkArt& art);

    std::vector<Sim::sTileBin> bins;
    std::vector<sTileGeometry> geometry;

private:
    /// A distinct picture. Its rectangles are in pixels from the bottom left corner of the tile.
    struct sPicture
    {
        std::uint32_t bin = 0;
        std::vector<AABB> visible;
        std::vector<AABB> opaque;
    };
    /// By row and column.
    using PictureGrid = std::map<std::pair<int, int>, const sPicture*>;

    void CutBlock(const sChunkArt& art, int firstColumn, int firstRow, PictureGrid& grid);
    const sPicture& Intern(const sChunkArt& art, sImage pixels, int column, int row);
    std::uint32_t AddGeometry(sTileGeometry record);

    cBuildJob& job;
    std::string folder;
    std::map<std::pair<std::int32_t, std::size_t>, sPicture> pictures; ///< By layer and by a digest of the pixels.
};

} // namespace ContentBuild
