#include "contentbuild/level/scenery/TileCutter.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "contentbuild/textures/TextureWriter.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ContentBuild
{
namespace
{

/// Neighbours overlap by one compression block on each side, so that filtering finds the same pixels in both.
constexpr int kBorder = 4;
constexpr int kTileStep = Sim::kTileTextureSize - 2 * kBorder;
/// A tile's triangles cover whole patches.
constexpr int kPatchesPerSide = 8;
constexpr int kPatchSize = kTileStep / kPatchesPerSide;
constexpr int kFilterReach = 2;
/// The drawing is rendered this many tiles wide and high at a time.
constexpr int kTilesPerBlock = 8;
constexpr float kMostTiles = 65536.0f;

enum class Coverage
{
    Clear,
    Partial,
    Opaque,
};
using PatchGrid = std::array<std::array<Coverage, kPatchesPerSide>, kPatchesPerSide>;

int PixelsAlong(float units, float resolution)
{
    return static_cast<int>(std::ceil(units * resolution));
}

/// The bounds are in pixels from the bottom left corner of the extent.
sImage DrawPart(const sChunkArt& art, int left, int bottom, int right, int top)
{
    const std::string head = Util::Format(
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='%d' height='%d'>"
        "<g transform='translate(%d %d) scale(%.9g %.9g) translate(%.9g %.9g)'>",
        right - left, top - bottom, -left, top, art.resolution, -art.resolution, -art.extent.min.x, -art.extent.min.y);
    return DrawSvg(head + art.svg + "</g></svg>");
}

Coverage MeasurePatch(const sImage& tile, int column, int row)
{
    const int left = kBorder + column * kPatchSize;
    const int top = kBorder + (kPatchesPerSide - 1 - row) * kPatchSize;
    std::uint8_t least = 255;
    std::uint8_t most = 0;
    for (int y = top - kFilterReach; y < top + kPatchSize + kFilterReach; ++y)
        for (int x = left - kFilterReach; x < left + kPatchSize + kFilterReach; ++x)
        {
            const std::uint8_t alpha = tile.pixels[y * tile.width + x].a;
            least = std::min(least, alpha);
            most = std::max(most, alpha);
        }
    return least == 255 ? Coverage::Opaque : most == 0 ? Coverage::Clear : Coverage::Partial;
}

PatchGrid MeasurePatches(const sImage& tile)
{
    PatchGrid patches;
    for (int row = 0; row < kPatchesPerSide; ++row)
        for (int column = 0; column < kPatchesPerSide; ++column)
            patches[row][column] = MeasurePatch(tile, column, row);
    return patches;
}

/// Covers the patches of at least that coverage: runs along each row, joined to equal runs of the row below.
std::vector<AABB> CoverPatches(const PatchGrid& patches, Coverage least)
{
    std::vector<AABB> rectangles;
    for (int row = 0; row < kPatchesPerSide; ++row)
        for (int first = 0, end = 0; first < kPatchesPerSide; first = ++end)
        {
            while (end < kPatchesPerSide && patches[row][end] >= least)
                ++end;
            if (end == first)
                continue;
            const AABB run{Vect2{float(first), float(row)} * kPatchSize, Vect2{float(end), row + 1.0f} * kPatchSize};
            const auto below = std::ranges::find_if(rectangles, [&](const AABB& other) {
                return other.min.x == run.min.x && other.max == Vect2{run.max.x, run.min.y};
            });
            if (below != rectangles.end())
                below->max = run.max;
            else
                rectangles.push_back(run);
        }
    return rectangles;
}

bool HidesWhatIsBehind(Sim::LayerKind kind)
{
    return kind <= Sim::LayerKind::Premultiplied;
}

/// Takes premultiplied pixels.
void PrepareForBlending(sImage& tile, Sim::LayerKind kind)
{
    if (kind == Sim::LayerKind::Multiply)
        for (Colour32& pixel : tile.pixels)
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel += 255 - pixel.a; // Multiplying ignores alpha, so clear must be white.
    else if (kind != Sim::LayerKind::Premultiplied)
        tile.Straighten();
}

std::vector<Sim::sTileVertex> MakeTriangles(const sChunkArt& art, int column, int row, std::span<const AABB> rectangles)
{
    const Vect2 tileCorner = Vect2{float(column), float(row)} * kTileStep;
    const Vect2 limit = art.extent.GetSize() * art.resolution - tileCorner;
    // The renderer moves all geometry half a pixel right and down, and expects texture coordinates to follow.
    const float inset = kBorder + 0.5f * std::min(art.resolution, 1.0f);
    const auto vertexAt = [&](Vect2 pixel) {
        return Sim::sTileVertex{art.extent.min + (tileCorner + pixel) / art.resolution,
                                Vect2{inset + pixel.x, inset + kTileStep - pixel.y} / Sim::kTileTextureSize};
    };

    std::vector<Sim::sTileVertex> vertices;
    for (const AABB& rectangle : rectangles)
    {
        const Vect2 min = rectangle.min;
        const Vect2 max = Vect2::Min(rectangle.max, limit);
        if (min.x < max.x && min.y < max.y)
            for (const Vect2 corner : {min, {max.x, min.y}, max, min, max, {min.x, max.y}})
                vertices.push_back(vertexAt(corner));
    }
    return vertices;
}

} // namespace

Sim::sChunk cTileCutter::Cut(const sChunkArt& art)
{
    const float tileSide = kTileStep / art.resolution;
    const Vect2 tiles = art.extent.GetSize() / tileSide;
    if (!(tiles.x > 0.0f && tiles.y > 0.0f && (tiles.x + 1.0f) * (tiles.y + 1.0f) < kMostTiles))
        throw cContentError("it has no area, or too many tiles");

    PictureGrid grid;
    for (int row = 0; float(row) < tiles.y; row += kTilesPerBlock)
        for (int column = 0; float(column) < tiles.x; column += kTilesPerBlock)
            CutBlock(art, column, row, grid);

    Sim::sChunk chunk{{}, {tileSide, tileSide}, art.layerNumber};
    for (const auto& [place, picture] : grid)
    {
        const auto [row, column] = place;
        const Vect2 position = art.extent.min + Vect2{float(column), float(row)} * tileSide;
        if (chunk.rows.empty() || chunk.rows.back().y != position.y)
            chunk.rows.push_back({position.y, {}});
        const std::uint32_t key = AddGeometry({0, MakeTriangles(art, column, row, picture->visible), {}});
        chunk.rows.back().tiles.push_back({position, picture->bin, key});
    }

    // The opaque parts follow all together, which lets the pre-pass draw a row of tiles at once.
    auto next = grid.begin();
    for (Sim::sTileRow& tileRow : chunk.rows)
        for (Sim::sTile& tile : tileRow.tiles)
        {
            const auto& [place, picture] = *next++;
            tile.prepassKey = AddGeometry({0, {}, MakeTriangles(art, place.second, place.first, picture->opaque)});
        }
    return chunk;
}

void cTileCutter::CutBlock(const sChunkArt& art, int firstColumn, int firstRow, PictureGrid& grid)
{
    const int width = PixelsAlong(art.extent.GetSize().x, art.resolution);
    const int height = PixelsAlong(art.extent.GetSize().y, art.resolution);
    const int endColumn = std::min(firstColumn + kTilesPerBlock, (width + kTileStep - 1) / kTileStep);
    const int endRow = std::min(firstRow + kTilesPerBlock, (height + kTileStep - 1) / kTileStep);
    const int left = std::max(firstColumn * kTileStep - kBorder, 0);
    const int top = std::min(endRow * kTileStep + kBorder, height);
    const sImage block = DrawPart(art, left, std::max(firstRow * kTileStep - kBorder, 0),
                                  std::min(endColumn * kTileStep + kBorder, width), top);

    for (int row = firstRow; row < endRow; ++row)
        for (int column = firstColumn; column < endColumn; ++column)
        {
            sImage pixels(Sim::kTileTextureSize, Sim::kTileTextureSize);
            pixels.Paste(block, left + kBorder - column * kTileStep, (row + 1) * kTileStep + kBorder - top,
                         Sim::kTileTextureSize);
            if (const sPicture& picture = Intern(art, std::move(pixels), column, row); !picture.visible.empty())
                grid[{row, column}] = &picture;
        }
}

const cTileCutter::sPicture& cTileCutter::Intern(const sChunkArt& art, sImage pixels, int column, int row)
{
    const std::string_view bytes(reinterpret_cast<const char*>(pixels.pixels.data()),
                                 pixels.pixels.size() * sizeof(Colour32));
    const auto [entry, isNew] = pictures.try_emplace({art.layerNumber, std::hash<std::string_view>{}(bytes)});
    sPicture& picture = entry->second;
    if (!isNew)
        return picture;

    const PatchGrid patches = MeasurePatches(pixels);
    picture.visible = CoverPatches(patches, Coverage::Partial);
    if (picture.visible.empty())
        return picture;
    if (HidesWhatIsBehind(art.kind))
        picture.opaque = CoverPatches(patches, Coverage::Opaque);

    picture.bin = static_cast<std::uint32_t>(bins.size());
    const std::uint32_t id = picture.bin + 1;
    bins.push_back({Util::Format("%s/tiles/%u.tex", folder.c_str(), id), id, column, row});
    PrepareForBlending(pixels, art.kind);
    job.Write(bins.back().path, EncodeTexture(pixels, PixelFormat::DXT5));
    return picture;
}

/// Gives the record its key: 0 for none.
std::uint32_t cTileCutter::AddGeometry(sTileGeometry record)
{
    if (record.main.empty() && record.prepass.empty())
        return 0;
    record.key = static_cast<std::uint32_t>(geometry.size()) + 1;
    return geometry.emplace_back(std::move(record)).key;
}

} // namespace ContentBuild
