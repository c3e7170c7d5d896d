#include "contentbuild/level/scenery/SceneryCompiler.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "contentbuild/core/SourceColour.h"
#include "contentbuild/level/LevelSource.h"
#include "contentbuild/level/TriangleMesh.h"
#include "contentbuild/level/scenery/Colouring.h"
#include "contentbuild/level/scenery/LayerArt.h"
#include "contentbuild/level/scenery/LightPool.h"
#include "contentbuild/level/scenery/SceneryWriters.h"
#include "util/Path.h"
#include "util/Units.h"

#include <algorithm>

namespace ContentBuild
{
namespace
{

/// A layer that stood quite still would lie infinitely far away.
constexpr float kSlowestSpeed = 0.001f;
/// Painted past the layer's edges, for a shaking camera.
constexpr float kOverscan = 32.0f;

float ReadParallax(const cSourceValue& entry)
{
    if (entry.Has("parallax"))
        return entry["parallax"].Float();
    return kReferenceWidth / 2.0f * (1.0f / std::max(entry["speed"].Float(1.0f), kSlowestSpeed) - 1.0f);
}

/// How much wider and higher than the world a layer is, before it is shrunk by distance.
Vect2 OverhangOf(float parallax)
{
    return Vect2{1.0f, kReferenceHeight / kReferenceWidth} * (2.0f * parallax);
}

/// The size at which one unit of the layer is one pixel of the reference screen.
Vect2 NaturalSize(float parallax, Vect2 worldSize)
{
    return (worldSize + OverhangOf(parallax)) * (kReferenceWidth / (kReferenceWidth + 2.0f * parallax));
}

/// The part of a layer that a camera can see, in whole pixels.
AABB VisibleExtent(const Sim::sLevelLayer& layer, float resolution)
{
    const AABB units = AABB{{}, layer.size}.Grown(kOverscan);
    const AABB pixels{units.min * resolution, units.max * resolution};
    return {Vect2{std::floor(pixels.min.x), std::floor(pixels.min.y)} / resolution,
            Vect2{std::ceil(pixels.max.x), std::ceil(pixels.max.y)} / resolution};
}

Sim::sLevelLayer ReadLayerSettings(const cSourceValue& entry, Vect2 worldSize)
{
    entry.AllowOnly({"depth", "speed", "parallax", "size", "uniform", "resolution", "tint", "blend", "palette", "tiles",
                     "tiling", "cell", "start"});
    Sim::sLevelLayer layer;
    layer.id = entry["depth"].Int();
    layer.parallax = ReadParallax(entry);
    layer.size = entry["size"].Point(NaturalSize(layer.parallax, worldSize));
    layer.uniformScale = entry["uniform"].Bool(false);
    layer.tint = ReadColour(entry["tint"], kWhite);
    layer.palette = cHashedString(entry["palette"].Text(""));
    if (entry.Has("blend"))
        layer.kind =
            Sim::LayerKind(entry["blend"].OneOf({"opaque", "alpha", "premultiplied", "add", "multiply", "overlay"}));
    return layer;
}

class cSceneryCompiler
{
public:
    cSceneryCompiler(cBuildJob& job, const sSceneryContext& context, const std::string& folder)
        : job(job), context(context), folder(folder), cutter(job, folder)
    {
    }

    void AddPalette(const cSourceValue& entry) { scenery.palettes.push_back(CompilePalette(job, entry, folder)); }
    void AddRegion(const cSourceValue& entry) { regions.push_back(ReadTintRegion(entry)); }

    void AddLayer(const cSourceValue& entry)
    {
        Sim::sLevelLayer layer = ReadLayerSettings(entry, context.worldSize);
        if (scenery.FindLayer(layer.id))
            entry["depth"].Fail("another layer has this depth");
        if (layer.palette && std::ranges::count(scenery.palettes, layer.palette, &Sim::sPalette::name) == 0)
            entry["palette"].Fail("there is no such palette");

        sChunkArt art{{}, {}, entry["resolution"].Float(1.0f), layer.kind, std::int32_t(scenery.layers.size())};
        if (entry.Has("tiles"))
            AddTileSet(entry, art, layer);
        else
        {
            art.extent = VisibleExtent(layer, art.resolution);
            layer.chunk = Paint(entry, art);
        }
        const auto place = std::ranges::upper_bound(scenery.layers, layer.id, {}, &Sim::sLevelLayer::id);
        scenery.layers.insert(place, std::move(layer));
    }

    void AddLightPool(const sStaticLightShape& light)
    {
        const std::vector<Sim::sLightVertex> pool = MakeLightPool(light, context.solids, context.solidOutline);
        scenery.lightPools.push_back({std::uint32_t(scenery.lightVertices.size()), std::uint32_t(pool.size())});
        scenery.lightVertices.insert(scenery.lightVertices.end(), pool.begin(), pool.end());
    }

    void AddFogShape(const sFogShape& fog)
    {
        const auto first = static_cast<std::uint32_t>(scenery.shapeVertices.size());
        const auto contains = [&](sPoint point) { return fog.shape.Contains(point); };
        for (const Triangle& triangle :
             Triangulate(fog.shape.Bounds(), context.level.meshCellSize, cSolidUnion({fog.shape}).Outline(), contains))
            scenery.shapeVertices.insert(scenery.shapeVertices.end(), triangle.begin(), triangle.end());
        scenery.staticLightShapes.push_back(
            {cHashedString(fog.name), {first, static_cast<std::uint32_t>(scenery.shapeVertices.size()) - first}});
    }

    void Write()
    {
        scenery.bins = cutter.bins;
        job.Write(Util::MakePath(folder, Sim::kSceneryFileName), WriteSceneryFile(scenery, regions));
        job.Write(Util::MakePath(folder, Sim::kVertexBufferFileName), WriteVertexFile(cutter.geometry));
    }

private:
    Sim::sChunk Paint(const cSourceValue& entry, sChunkArt art)
    {
        art.svg = ComposeArt(job, context.level, entry.Items(), art.extent);
        try
        {
            return cutter.Cut(art);
        }
        catch (const cContentError& error)
        {
            entry.Fail(error.what());
        }
    }

    void AddTileSet(const cSourceValue& entry, sChunkArt art, Sim::sLevelLayer& layer)
    {
        layer.cellSize = entry["cell"].Point();
        layer.startTile = entry["start"].Int(1) - 1;
        layer.tilingMode = entry.Has("tiling")
                               ? Sim::TilingMode(entry["tiling"].OneOf({"horizontal", "vertical", "both"}))
                               : Sim::TilingMode::Horizontal;
        art.extent = {{}, layer.cellSize};
        for (const cSourceValue& tile : entry["tiles"].Items())
        {
            tile.AllowOnly({"right", "left", "top", "bottom", "weight"});
            const auto edge = [&](const char* side) { return static_cast<std::uint32_t>(tile[side].Int(1)); };
            layer.tileSet.push_back(
                {Paint(tile, art), edge("right"), edge("left"), edge("top"), edge("bottom"), tile["weight"].Int(1)});
        }
    }

    cBuildJob& job;
    const sSceneryContext& context;
    const std::string& folder;
    cTileCutter cutter;
    Sim::sLevelScenery scenery;
    std::vector<PropertyRegion::Region> regions;
};

} // namespace

void WriteScenery(cBuildJob& job, const sSceneryContext& context, const std::string& folder)
{
    cSceneryCompiler compiler(job, context, folder);
    for (const cSourceValue& palette : context.level.palettes)
        compiler.AddPalette(palette);
    for (const cSourceValue& layer : context.level.layers)
        compiler.AddLayer(layer);
    for (const cSourceValue& region : context.level.tintRegions)
        compiler.AddRegion(region);
    for (const sStaticLightShape& light : context.level.staticLights)
        compiler.AddLightPool(light);
    for (const sFogShape& shape : context.level.fogShapes)
        compiler.AddFogShape(shape);
    compiler.Write();
}

} // namespace ContentBuild
