#include "screens/frontend/map/MapRenderer.h"

#include "rendering/device/Batches.h"
#include "screens/campaign/TovakUIConfig.h"
#include "sim/core/LevelMap.h"
#include "sim/scripting/ExplorationManager.h"
#include "sim/scripting/ObjectiveManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

/// The bank and image of the disc that a circular objective region is drawn with.
constexpr cHashedString kRegionBank{0xF94811F0};
constexpr cHashedString kRegionCircleImage{0x5851A1B0};

/// How far in from the area's edges a marker is held, in screen heights; on the left the pointing arrow needs more.
constexpr float kMarkerInset = 0.12f;
constexpr float kLeftInsetFactor = 1.3f;
constexpr float kArrowHalfSize = 0.4f; ///< Of the marker's size.

std::array<Vect3, 4> RectCorners(Vect2 low, Vect2 high)
{
    return {Vect3{low.x, high.y, 0.0f}, Vect3{high.x, high.y, 0.0f}, Vect3{high.x, low.y, 0.0f},
            Vect3{low.x, low.y, 0.0f}};
}

} // namespace

void MapRenderer::PlaceSplats()
{
    splats.clear();
    if (!level || !level->segmentIndex)
        return;
    level->segmentIndex->VisitRect({{}, levelSize}, [this](const Sim::MapSeg& segment) {
        AddSplat(segment.start, segment.end, segment.serial);
        return true;
    });
}

/// At the segment's midpoint, unless that is explored or another splat lies nearer than the spacing.
void MapRenderer::AddSplat(Vect2 from, Vect2 to, std::int32_t serial)
{
    if (look->splats.empty())
        return;
    const Vect2 middle = (from + to) * 0.5f;
    if (exploration && exploration->IsExplored(middle))
        return;
    const float spacingSq = look->splatSpacing * look->splatSpacing;
    if (std::ranges::any_of(splats,
                            [&](const MapSplat& splat) { return splat.position.DistanceSq(middle) < spacingSq; }))
        return;
    const cHashedString image = look->splats[std::uint32_t(serial) % look->splats.size()].hash;
    splats.push_back({image, middle, look->splatSize});
}

/// Only the splats wholly inside the level are drawn.
void MapRenderer::DrawSplats()
{
    ClearQuadsByTexture();
    const AABB view = GetVisibleRect();
    const AABB levelRect{{}, levelSize};
    for (const MapSplat& splat : splats)
    {
        const Vect2 half{splat.size * 0.5f, splat.size * 0.5f};
        const AABB box = AABB::FromCentre(splat.position, half);
        if (!box.Intersects(view) || !levelRect.Contains(box.min) || !levelRect.Contains(box.max))
            continue;
        std::array<Vect3, 4> corners = RectCorners(box.min, box.max);
        for (Vect3& corner : corners)
            corner = ToScreen({corner.x, corner.y});
        quadsByTexture[splat.image].push_back(FGraphics::BuildQuad({kWhite, {}}, corners, {0.0f, 0.0f}, {1.0f, 1.0f}));
    }
    DrawQuadsByTexture();
}

void MapRenderer::SetObjectives(const Sim::cObjectiveManager& objectives)
{
    objectivesWithRegion.clear();
    CollectRegions(objectives);
    CollectMarkers(objectives);
}

void MapRenderer::CollectRegions(const Sim::cObjectiveManager& objectives)
{
    regions.clear();
    for (const Sim::sObjectiveRegion& shown : objectives.GetMapRegions())
    {
        regions.push_back(shown.region);
        objectivesWithRegion.push_back(shown.objective);
    }
}

/// An objective with a region shows only its region.
void MapRenderer::CollectMarkers(const Sim::cObjectiveManager& objectives)
{
    markers.clear();
    const Colour colour = Colour::FromBytes(look->objectiveMarkerColour);
    for (const Sim::sObjectiveMarker& shown : objectives.GetMapMarkers())
        if (std::ranges::find(objectivesWithRegion, shown.objective) == objectivesWithRegion.end())
            markers.push_back({look->objectiveMarker.hash, shown.position, shown.size, colour});
}

void MapRenderer::DrawRegions()
{
    regionTriangles.clear();
    for (const SimRegion& region : regions)
        AddRegionShape(region);
    FGraphics::DrawTriangles(regionTriangles);
    FGraphics::FlushBatch();
}

/// Circles are drawn at once; rectangles and polygons join the triangles drawn after them.
void MapRenderer::AddRegionShape(const SimRegion& region)
{
    switch (region.kind)
    {
    case SimRegion::Kind::Rectangle: {
        const Vect2 low = region.position;
        const Vect2 high = region.position + region.size;
        AddRegionTriangle(low, {high.x, low.y}, high);
        AddRegionTriangle(low, high, {low.x, high.y});
        break;
    }
    case SimRegion::Kind::Circle: {
        const Vect2 radius{region.size.x, region.size.x};
        const Vect3 low = ToScreen(region.position - radius);
        const Vect3 high = ToScreen(region.position + radius);
        FGraphics::DrawBankImage({low.x, low.y}, {high.x, high.y}, regionColour, kRegionBank, kRegionCircleImage);
        break;
    }
    case SimRegion::Kind::Polygon:
        // Points past the last whole triangle are dropped.
        for (std::size_t first = 0; first + 2 < region.vertices.size(); first += 3)
            AddRegionTriangle(region.vertices[first + 2], region.vertices[first + 1], region.vertices[first]);
        break;
    default:
        break;
    }
}

void MapRenderer::AddRegionTriangle(Vect2 a, Vect2 b, Vect2 c)
{
    const auto screen = [this](Vect2 world) {
        const Vect3 point = ToScreen(world);
        return Vect2{point.x, point.y};
    };
    regionTriangles.push_back({{screen(a), screen(b), screen(c)}, regionColour.ToBytes()});
}

Vect2 MapRenderer::PlaceMarker(Vect2 position, bool& held) const
{
    const Vect2 half = screenSize * 0.5f;
    const Vect2 insetLow{screenCentre.x - half.x + kLeftInsetFactor * kMarkerInset / aspect,
                         screenCentre.y - half.y + kMarkerInset};
    const Vect2 insetHigh{screenCentre.x + half.x - kMarkerInset / aspect, screenCentre.y + half.y - kMarkerInset};
    const AABB inset = AABB::FromPoints(toWorld.TransformPoint2D(insetLow), toWorld.TransformPoint2D(insetHigh));
    held = !inset.Contains(position);
    return held ? Vect2::Max(inset.min, Vect2::Min(position, inset.max)) : position;
}

void MapRenderer::DrawMarker(const MapMarker& marker)
{
    bool held = false;
    const Vect3 at = ToScreen(PlaceMarker(marker.position, held));
    const Vect2 q{at.x, at.y};
    if (held && look->markerArrow.hash)
        DrawMarkerArrow(q, marker.position);
    const Vect2 half = Vect2{markerSize.x, markerSize.y * aspect} * 0.5f;
    if (look->markerBackground.hash)
    {
        BindUITexture(look->markerBackground.hash);
        FGraphics::DrawRect(q - half, q + half, kWhite);
    }
    BindUITexture(marker.image);
    FGraphics::DrawRect(q - half, q + half, marker.colour);
}

/// Turned from the area's centre towards where the marker really is.
void MapRenderer::DrawMarkerArrow(Vect2 at, Vect2 truePosition)
{
    const Vect3 target = ToScreen(truePosition);
    const float angle =
        std::atan2(target.y - screenCentre.y, target.x - screenCentre.x) - std::numbers::pi_v<float> / 4;
    const Vect2 half = markerSize * kArrowHalfSize;
    std::array<Vect3, 4> corners = RectCorners(-half, half);
    for (Vect3& corner : corners)
    {
        const Vect2 turned = Vect2{corner.x, corner.y}.Rotate(angle);
        corner = {at.x + turned.x, at.y + turned.y * aspect, 0.0f};
    }
    BindUITexture(look->markerArrow.hash);
    FGraphics::DrawQuad(FGraphics::EffectKind::Default, 0,
                        FGraphics::BuildQuad({kWhite, {}}, corners, {0.0f, 0.0f}, {1.0f, 1.0f}));
}
