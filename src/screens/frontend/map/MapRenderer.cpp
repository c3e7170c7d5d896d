#include "screens/frontend/map/MapRenderer.h"

#include "rendering/device/Batches.h"
#include "rendering/device/RenderState.h"
#include "rendering/device/Textures.h"
#include "screens/campaign/TovakUIConfig.h"
#include "sim/core/LevelMap.h"

#include <cmath>
#include <limits>

namespace
{

using FGraphics::AddressMode;

constexpr FGraphics::sSamplerState MapSampler(AddressMode u, AddressMode v)
{
    const FGraphics::sSamplerState linear = FGraphics::LinearSampler(u);
    return {u, v, linear.minFilter, linear.magFilter, linear.mipFilter, linear.mipBias};
}

constexpr FGraphics::sSamplerState kWrapWrap = MapSampler(AddressMode::Wrap, AddressMode::Wrap);
constexpr FGraphics::sSamplerState kClampClamp = MapSampler(AddressMode::Clamp, AddressMode::Clamp);

/// A look with nothing in it, for a map drawn before the interface configuration is read.
const UI::sMapUIConfig kNoLook{};
const UI::TextureMap kNoTextures{};

const UI::sMapUIConfig& LookInUse()
{
    return UI::TovakUIConfig::Exists() ? UI::TovakUIConfig::Instance().map : kNoLook;
}

const UI::TextureMap& TexturesInUse()
{
    return UI::TovakUIConfig::Exists() ? UI::TovakUIConfig::Instance().textures : kNoTextures;
}

/// Raised to the next whole tile; a tile size of 0 leaves it as it is.
float PadToTiles(float length, std::uint32_t tile)
{
    if (tile == 0)
        return length;
    return float(std::ceil(double(length) / tile) * tile);
}

} // namespace

MapRenderer::MapRenderer() : MapRenderer(LookInUse(), TexturesInUse()) {}

MapRenderer::MapRenderer(const UI::sMapUIConfig& look, const UI::TextureMap& textures)
    : look(&look), textures(&textures)
{
    regionTriangles.reserve(kRegionTriangleReserve);
    batch.reserve(kBatchReserve);
    UpdateTransform();
}

void MapRenderer::SetLevel(const Sim::LevelMap* map, const Sim::ExplorationManager* explored)
{
    level = map;
    exploration = explored;
    levelSize = map ? map->extent : Vect2{};
    paddedSize = {PadToTiles(levelSize.x, look->backgroundTileSize), PadToTiles(levelSize.y, look->backgroundTileSize)};
}

void MapRenderer::SetScreenArea(Vect2 centre, Vect2 size)
{
    screenCentre = centre;
    screenSize = size;
    UpdateTransform();
}

void MapRenderer::SetAspect(float value)
{
    aspect = value;
    UpdateTransform();
}

void MapRenderer::SetZoom(float value)
{
    zoom = value;
    UpdateTransform();
}

void MapRenderer::SetViewCentre(Vect2 centre)
{
    viewCentre = centre;
    UpdateTransform();
}

void MapRenderer::UpdateTransform()
{
    Matrix4 toCentre;
    toCentre.SetTranslation({-viewCentre.x, -viewCentre.y, 0.0f});
    Matrix4 scale;
    scale.SetScale({zoom, aspect * zoom, 1.0f});
    Matrix4 toArea;
    toArea.SetTranslation({screenCentre.x, screenCentre.y, 0.0f});
    toScreen = Matrix4::Multiply(Matrix4::Multiply(toCentre, scale), toArea);
    toWorld = toScreen;
    toWorld.Invert();
}

AABB MapRenderer::GetVisibleRect() const
{
    const Vect2 half = screenSize * 0.5f;
    return {toWorld.TransformPoint2D(screenCentre - half), toWorld.TransformPoint2D(screenCentre + half)};
}

void MapRenderer::BindUITexture(cHashedString name) const
{
    if (const Rendering::VirtualTexture* texture = textures->Find(name))
        FGraphics::BindTexture(*texture);
    else
        FGraphics::SetWhiteTexture();
}

/// World units per repeat of the background; a scale that is no length counts as the tile size, or 1.
float MapRenderer::UvScale() const
{
    if (look->backgroundUvScale > 0.0f)
        return look->backgroundUvScale;
    return look->backgroundTileSize > 0 ? float(look->backgroundTileSize) : 1.0f;
}

Vect3 MapRenderer::ToScreen(Vect2 world) const
{
    return toScreen.TransformPoint({world.x, world.y, 0.0f});
}

FGraphics::sSpriteVertex MapRenderer::MakeVertex(Vect2 world, const Colour& colour) const
{
    const float s = UvScale();
    return {.position = ToScreen(world),
            .multiply = colour,
            .uv = {world.x / s, -(world.y / s), 0.0f},
            .parameters = {1.0f, 0.0f, 0.0f, 0.0f}};
}

void MapRenderer::DrawPasses(const MapMarker& player)
{
    DrawBackground();
    DrawGeometry();
    DrawFog();
    DrawSplats();
    DrawRegions();
    for (const MapMarker& marker : markers)
        DrawMarker(marker);
    FGraphics::FlushBatch();
    DrawMarker(player);
}

void MapRenderer::DrawBackground()
{
    for (std::size_t piece = 0; piece < kBackgroundPieces; ++piece)
        DrawBackgroundPiece(piece);
}

/// The nine pieces run along rows from the top left; the middle row and column stretch over the level and repeat.
void MapRenderer::DrawBackgroundPiece(std::size_t piece)
{
    const float b = float(look->backgroundBorderWidth);
    const float s = UvScale();
    const std::size_t column = piece % 3;
    const std::size_t row = piece / 3;
    const float xFrom[] = {-b, 0.0f, paddedSize.x};
    const float xTo[] = {0.0f, paddedSize.x, paddedSize.x + b};
    const float yFrom[] = {paddedSize.y, 0.0f, -b};
    const float yTo[] = {paddedSize.y + b, paddedSize.y, 0.0f};
    const Vect2 uvMax{column == 1 ? paddedSize.x / s : 1.0f, row == 1 ? paddedSize.y / s : 1.0f};
    const AddressMode u = column == 1 ? AddressMode::Wrap : AddressMode::Clamp;
    const AddressMode v = row == 1 ? AddressMode::Wrap : AddressMode::Clamp;

    const cHashedString image = piece < look->background3x3.size() ? look->background3x3[piece].hash : cHashedString{};
    BindUITexture(image);
    const std::array<Vect3, 4> corners{ToScreen({xFrom[column], yTo[row]}), ToScreen({xTo[column], yTo[row]}),
                                       ToScreen({xTo[column], yFrom[row]}), ToScreen({xFrom[column], yFrom[row]})};
    const SpriteQuad quad = FGraphics::BuildQuad({kWhite, {}}, corners, {0.0f, 0.0f}, uvMax);
    FGraphics::SetSamplerState(0, MapSampler(u, v));
    FGraphics::DrawQuad(FGraphics::EffectKind::Default, 0, quad);
    FGraphics::FlushBatch();
}

void MapRenderer::DrawGeometry()
{
    batch.clear();
    ClearQuadsByTexture();
    regionTriangles.clear();
    AddFills();
    FGraphics::SetSamplerState(0, kClampClamp);
    if (level && level->segmentIndex && !look->strokes.empty())
        level->segmentIndex->VisitRect(GetVisibleRect(), [this](const Sim::MapSeg& segment) {
            AddStroke(segment.start, segment.end, segment.serial);
            return true;
        });
    DrawQuadsByTexture();
}

void MapRenderer::AddFills()
{
    FGraphics::SetSamplerState(0, kWrapWrap);
    if (level && level->triangleIndex)
        level->triangleIndex->VisitRect(GetVisibleRect(), [this](const Sim::MapTri& triangle) {
            for (const Vect2 corner : triangle.corners)
                batch.push_back(MakeVertex(corner, kWhite));
            return true;
        });
    if (batch.empty())
        return;
    BindUITexture(look->fill.hash);
    FGraphics::SetSamplerState(0, kWrapWrap);
    FGraphics::DrawVertexList(batch);
    FGraphics::FlushBatch();
}

/// A band 128 units wide along the segment, reaching 64 units past both of its ends.
void MapRenderer::AddStroke(Vect2 from, Vect2 to, std::int32_t serial)
{
    const Vect2 d = to - from;
    const Vect2 along = d.Normalized() * kStrokeReach;
    const Vect2 across = Vect2{-d.y, d.x}.Normalized() * kStrokeReach;
    const Vect2 start = from - along;
    const Vect2 end = to + along;
    const std::array<Vect3, 4> corners{ToScreen(start - across), ToScreen(end - across), ToScreen(end + across),
                                       ToScreen(start + across)};
    quadsByTexture[ChooseStroke(d, serial)].push_back(
        FGraphics::BuildQuad({kWhite, {}}, corners, {0.0f, 0.0f}, {1.0f, 1.0f}));
}

/// The images of the length nearest the segment's, the shorter of two as near, one picked by the segment's serial.
cHashedString MapRenderer::ChooseStroke(Vect2 d, std::int32_t serial) const
{
    const double squared = double(d.x) * d.x + double(d.y) * d.y;
    const std::vector<cHashedString>* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& [length, images] : look->strokes)
    {
        const double off = std::abs(squared - double(length) * double(length));
        if (off < best || !nearest)
        {
            best = off;
            nearest = &images;
        }
    }
    if (!nearest || nearest->empty())
        return {};
    return (*nearest)[std::uint32_t(serial) % nearest->size()];
}

void MapRenderer::DrawQuadsByTexture()
{
    for (const auto& [image, quads] : quadsByTexture)
    {
        if (quads.empty())
            continue;
        BindUITexture(image);
        FGraphics::DrawQuads(FGraphics::EffectKind::Default, 0, quads);
        FGraphics::FlushBatch();
    }
}

/// Each image's storage is kept for the next frame.
void MapRenderer::ClearQuadsByTexture()
{
    for (auto& [image, quads] : quadsByTexture)
        quads.clear();
}
