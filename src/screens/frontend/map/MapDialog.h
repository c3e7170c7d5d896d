#pragma once

#include "input/ControllerState.h"
#include "screens/campaign/ObjectivesList.h"
#include "screens/frontend/LevelSummary.h"
#include "screens/frontend/LevelSummaryWidget.h"
#include "screens/frontend/map/MapRenderer.h"
#include "ui/Form.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Custom.h"
#include "ui/widgets/Label.h"

#include <cstdint>

class cGameScreen;
class cUIHost;

namespace Sim
{
class cGameItem;
class cSimulation;
} // namespace Sim

/// The map of the running level over the paused game: pannable and zoomable, with the explored outline, the
/// objectives and the player, the level's name and its stars, seals and scrolls.
class MapDialog final : public UI::Form
{
public:
    static constexpr const char* kLayout = "MapDialog.dulo";
    static constexpr float kZoomSpeed = 1.0f / 12800.0f; ///< Zoom units a second.
    static constexpr float kPanSpeed = 1.0f;
    static constexpr float kWheelStep = 0.1f;         ///< Of the zoom speed, for a notch.
    static constexpr float kStickDeadZone = 0.3f;     ///< A smaller deflection does not pan.
    static constexpr float kUnitsPerZoomStep = 64.0f; ///< The configuration's zooms are in world units a screen unit.

    MapDialog(cUIHost& host, cGameScreen& gameScreen);

    void OnActivated() override;
    void OnDeactivated() override;
    /// The objectives list's popup and fades run on the frames' time while the map is up.
    void Update(float dt) override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    /// The user the map was opened for; -1 while it is closed.
    void SetUser(std::int32_t opener) { user = opener; }
    std::int32_t GetUser() const { return user; }

    /// A frame's zoom, drag and pan from the merged controller record.
    void UpdateView(float dt, const Input::sControllerState& controller);
    const MapRenderer& GetRenderer() const { return renderer; }
    float GetZoomLower() const { return zoomLower; }
    float GetZoomUpper() const { return zoomUpper; }
    bool IsDragging() const { return dragging; }

private:
    void Close() const;
    void CloseWithSoundOf(const UI::Button& button) const;
    void TakePlayer();
    void SetUpRenderer();
    void SetZoomBounds();
    void ShowObjectives();
    void ShowLevelInfo();
    void ShowLevelName();
    void FocusFirstButton() const;
    bool OnKey(const Input::sInputEvent& event);
    bool OnPad(const Input::sInputEvent& event);
    void OnPointerPress(const Input::sInputEvent& event);
    void ChangeZoom(float by);
    Vect2 Drag(Vect2 centre, const Input::sControllerState& controller);
    Vect2 Pan(Vect2 centre, float dt, const Input::sControllerState& controller) const;
    void DrawMap(UI::WidgetDrawContext& context);

    cUIHost& host;
    cGameScreen& gameScreen;
    UI::Button resumeBtn;
    UI::Button backBtn;
    UI::Custom mapDraw;
    UI::Label levelTxt;
    std::int32_t user = -1;
    MapRenderer renderer;
    LevelSummary summary;
    LevelSummaryWidget summaryWidget;
    HudObjectives objectivesList;
    MapMarker playerMarker;
    Vect2 playerPosition;
    const Sim::cSimulation* simulation = nullptr;
    const Sim::cGameItem* player = nullptr;
    float zoomInput = 0.0f; ///< -1, 0 or +1.
    float zoomUpper = 1.0f;
    float zoomLower = 1.0f;
    bool dragRequested = false;
    bool dragging = false;
    Vect2 dragAnchor; ///< The pointer's last place, in screen units.
    Vect2 dragTarget; ///< The view centre being dragged.
};
