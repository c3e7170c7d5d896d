#pragma once

#include "rendering/device/Drawing.h"
#include "rendering/device/VertexFormats.h"
#include "sim/scripting/SimRegion.h"
#include "util/Colour.h"
#include "util/HashedString.h"
#include "util/Matrix4.h"
#include "util/Vect2.h"

#include <map>
#include <vector>

namespace Sim
{
class ExplorationManager;
class cObjectiveManager;
struct LevelMap;
} // namespace Sim

namespace UI
{
struct sMapUIConfig;
struct TextureMap;
} // namespace UI

/// A blot over a stretch of the level's outline that the player has not seen.
struct MapSplat
{
    cHashedString image;
    Vect2 position; ///< World units.
    float size = 0.0f;
};

/// A picture pinned to a world point: an objective's, or the player's.
struct MapMarker
{
    cHashedString image;
    Vect2 position; ///< World units.
    Vect2 size;     ///< The objective's own; the map does not use it.
    Colour colour = kWhite;
};

/// Draws the running level's map into a rectangle of the screen (viewport units, y up): a framed background, the
/// level's open space and outline, the background again over every cell the player has not explored, then the
/// splats, objective regions and markers. One transform takes world points to the screen.
class MapRenderer
{
public:
    static constexpr float kStrokeReach = 64.0f; ///< World units past each end and to each side of a segment.
    static constexpr std::size_t kBatchReserve = 5120;
    static constexpr std::size_t kFogFlushVertices = 5000;
    static constexpr std::size_t kRegionTriangleReserve = 128;
    static constexpr std::size_t kBackgroundPieces = 9;
    static constexpr std::size_t kBackgroundCentre = 4; ///< Also the picture of the unexplored cells.

    /// With the interface configuration's map look when there is one, else with an empty look, which draws white.
    MapRenderer();
    MapRenderer(const UI::sMapUIConfig& look, const UI::TextureMap& textures);

    /// Either may be null: no level draws the frame alone, no exploration draws no fog.
    void SetLevel(const Sim::LevelMap* map, const Sim::ExplorationManager* exploration);
    void SetScreenArea(Vect2 centre, Vect2 size);
    void SetAspect(float aspect);
    void SetZoom(float zoom);
    void SetViewCentre(Vect2 centre);
    void SetRegionColour(const Colour& colour) { regionColour = colour; }
    void SetMarkerSize(Vect2 size) { markerSize = size; }

    Vect2 GetScreenCentre() const { return screenCentre; }
    Vect2 GetScreenSize() const { return screenSize; }
    float GetZoom() const { return zoom; }
    float GetAspect() const { return aspect; }
    Vect2 GetViewCentre() const { return viewCentre; }
    Vect2 GetLevelSize() const { return levelSize; }
    Vect2 GetPaddedLevelSize() const { return paddedSize; }
    const Matrix4& GetWorldToScreen() const { return toScreen; }
    const Matrix4& GetScreenToWorld() const { return toWorld; }
    const std::vector<MapSplat>& GetSplats() const { return splats; }
    const std::vector<MapMarker>& GetMarkers() const { return markers; }
    const std::vector<SimRegion>& GetRegions() const { return regions; }

    /// The world rectangle that the screen area shows.
    AABB GetVisibleRect() const;
    /// The world point at which a marker is drawn, and whether it is held at the edge of the area.
    Vect2 PlaceMarker(Vect2 position, bool& held) const;

    /// Every pass in order, the objective markers, then the player's above them.
    void DrawPasses(const MapMarker& player);
    void DrawBackground();
    void DrawGeometry();
    void DrawFog();

    /// Once per opening, after the view is set.
    void PlaceSplats();
    void SetObjectives(const Sim::cObjectiveManager& objectives);
    void DrawSplats();
    void DrawRegions();
    void DrawMarker(const MapMarker& marker);

private:
    void UpdateTransform();
    void BindUITexture(cHashedString name) const;
    float UvScale() const;
    Vect3 ToScreen(Vect2 world) const;
    FGraphics::sSpriteVertex MakeVertex(Vect2 world, const Colour& colour) const;
    void DrawBackgroundPiece(std::size_t piece);
    void AddFills();
    void AddStroke(Vect2 from, Vect2 to, std::int32_t serial);
    cHashedString ChooseStroke(Vect2 direction, std::int32_t serial) const;
    void DrawQuadsByTexture();
    void ClearQuadsByTexture();
    bool IsCellExplored(int column, int row) const;
    bool IsCornerSoft(int column, int row, int dx, int dy) const;
    void AddFogCell(int column, int row);
    void FlushVertexBatch();
    void AddSplat(Vect2 from, Vect2 to, std::int32_t serial);
    void CollectRegions(const Sim::cObjectiveManager& objectives);
    void CollectMarkers(const Sim::cObjectiveManager& objectives);
    void AddRegionShape(const SimRegion& region);
    void AddRegionTriangle(Vect2 a, Vect2 b, Vect2 c);
    void DrawMarkerArrow(Vect2 at, Vect2 truePosition);

    const UI::sMapUIConfig* look;
    const UI::TextureMap* textures;
    const Sim::LevelMap* level = nullptr;
    const Sim::ExplorationManager* exploration = nullptr;
    Colour regionColour = kBlack;
    Vect2 screenCentre;
    Vect2 screenSize;
    Vect2 levelSize;
    Vect2 paddedSize; ///< Each side raised to whole background tiles.
    float aspect = 1.0f;
    float zoom = 1.0f;
    Vect2 viewCentre;
    Matrix4 toScreen;
    Matrix4 toWorld;
    Vect2 markerSize;
    std::vector<MapMarker> markers;
    std::vector<SimRegion> regions;
    std::vector<MapSplat> splats;
    std::vector<FGraphics::sTriangle> regionTriangles;
    std::vector<FGraphics::sSpriteVertex> batch;
    std::map<cHashedString, std::vector<SpriteQuad>> quadsByTexture;
    std::vector<cHashedString> objectivesWithRegion;
};
