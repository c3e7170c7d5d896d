#pragma once

#include "screens/campaign/TextureMap.h"
#include "sim/core/ItemId.h"
#include "sim/output/ViewRect.h"
#include "ui/widgets/Custom.h"
#include "ui/widgets/Image.h"
#include "util/Matrix4.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Sim
{
class cGameItem;
class cSimulation;
} // namespace Sim

namespace Rendering
{
struct VirtualTexture;
}

namespace UI
{
class Form;
class WidgetDrawContext;
} // namespace UI

/// Where an alerted guard off screen is: on the edge of the marker canvas, towards the guard.
struct AlertMarker
{
    float x = 0.0f; ///< Across the HUD, 0 left, 1 right.
    float y = 0.0f; ///< Up the HUD, 0 bottom, 1 top.
    std::int32_t state = 0;
    cHashedString texture; ///< 0: the picture of the state.
};

/// The turn of a marker's arrow, in radians, for a picture that points along its texture's rising diagonal.
float ArrowAngle(const AlertMarker& marker);

/// The markers of the guards that see the player, and of the items that the simulation marks, drawn at the edge
/// of the screen while they are off it.
class AlertMarkers
{
public:
    static constexpr std::int32_t kTerrified = 3;
    static constexpr float kMarkerHeight = 300.0f; ///< Above the item's body, in world units.

    AlertMarkers() = default;
    AlertMarkers(const AlertMarkers&) = delete;
    AlertMarkers& operator=(const AlertMarkers&) = delete;
    ~AlertMarkers();

    void Bind(const UI::Form& screen);
    /// Rebuilds the markers for this frame.
    void CollectAlertMarkers(const Sim::cSimulation& simulation, const Sim::cGameItem& player,
                             const Sim::sViewRect& view);
    void Track(Sim::ItemId id) { tracked.insert(id); }
    void Untrack(Sim::ItemId id) { tracked.erase(id); }
    void ClearTracked() { tracked.clear(); }
    /// Empty the markers, as for a frame without a player.
    void ClearMarkers() { markers.clear(); }

    const std::vector<AlertMarker>& Markers() const { return markers; }
    const std::set<Sim::ItemId>& Tracked() const { return tracked; }

private:
    void AddAlertMarker(const Sim::cGameItem& item, const Sim::sViewRect& view);
    void DrawAlertMarkers(UI::WidgetDrawContext& context);
    void DrawIcon(const AlertMarker& marker, const Matrix4& parent, const Rendering::VirtualTexture* white) const;
    void DrawArrow(const AlertMarker& marker, const Matrix4& parent, const Rendering::VirtualTexture* white) const;

    UI::Custom canvas;
    UI::Image markerTemplate;
    UI::TextureMap textures;
    std::vector<AlertMarker> markers;
    std::set<Sim::ItemId> tracked;
};
