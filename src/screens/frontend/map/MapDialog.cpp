#include "screens/frontend/map/MapDialog.h"

#include "profile/CampaignManager.h"
#include "profile/ProfileManager.h"
#include "screens/campaign/GameScreen.h"
#include "screens/campaign/TovakUIConfig.h"
#include "screens/frontend/UIHost.h"
#include "session/LocalGame.h"
#include "sim/core/GameItem.h"
#include "sim/core/LevelData.h"
#include "sim/core/LevelMap.h"
#include "sim/core/Simulation.h"
#include "ui/ScreenManager.h"

#include <algorithm>

namespace
{

/// The UI's reference plane, 1280 by 720: screen units across over screen units up.
constexpr float kPlaneAspect = 1280.0f / 720.0f;
const Colour kRegionColour{1.0f, 1.0f, 0.0f, 0.3f};

const UI::sMapUIConfig* MapLook()
{
    return UI::TovakUIConfig::Exists() ? &UI::TovakUIConfig::Instance().map : nullptr;
}

} // namespace

MapDialog::MapDialog(cUIHost& uiHost, cGameScreen& screen)
    : UI::Form(uiHost.GetManager()), host(uiHost), gameScreen(screen)
{
    LoadScreen(kLayout);
    resumeBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { Close(); };
    backBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { Close(); };
    mapDraw.onDraw = [this](UI::WidgetDrawContext& context) { DrawMap(context); };
    BindWidget(resumeBtn, "resumeBtn");
    BindWidget(backBtn, "backBtn");
    BindWidget(mapDraw, "mapDraw");
    BindWidget(levelTxt, "levelTxt");
    objectivesList.Bind(*this);
    summaryWidget.Bind("levelInfo", *this);
    if (const UI::sMapUIConfig* look = MapLook())
    {
        playerMarker.image = look->tovakMarker.hash;
        playerMarker.colour = Colour::FromBytes(look->tovakMarkerColour);
    }
}

void MapDialog::OnActivated()
{
    gameScreen.SetPaused(true);
    gameScreen.SetVisible(false);
    TakePlayer();
    SetUpRenderer();
    SetZoomBounds();
    const UI::sMapUIConfig* look = MapLook();
    const float markerSize = look ? look->markerSize : 0.0f;
    renderer.SetMarkerSize({markerSize, markerSize});
    renderer.PlaceSplats();
    zoomInput = 0.0f;
    ShowObjectives();
    ShowLevelInfo();
    ShowLevelName();
    dragRequested = false;
    dragging = false;
    FocusFirstButton();
}

void MapDialog::OnDeactivated()
{
    user = -1;
    gameScreen.SetVisible(true);
    gameScreen.SetPaused(false);
}

void MapDialog::Close() const
{
    GetManager().DeactivateForm(GetScreenId());
}

void MapDialog::CloseWithSoundOf(const UI::Button& button) const
{
    if (const UI::DuloButton* instance = button.Get())
        instance->PlayClickSound(false);
    Close();
}

/// Without a player the view stays where the player was last seen.
void MapDialog::TakePlayer()
{
    const LocalGame* game = cGameScreen::GetGame();
    simulation = game ? &game->GetSimulation() : nullptr;
    player = simulation ? simulation->GetPlayerItem(0) : nullptr;
    if (player && player->GetPhysics())
        playerPosition = player->GetPosition();
}

void MapDialog::SetUpRenderer()
{
    const Sim::LevelMap* map = simulation ? simulation->GetLevelData().map.get() : nullptr;
    renderer.SetLevel(map, simulation ? simulation->GetExplorationManager() : nullptr);
    renderer.SetRegionColour(kRegionColour);
    renderer.SetScreenArea(mapDraw.GetPosition(), mapDraw.GetSize());
    renderer.SetAspect(kPlaneAspect);
    renderer.SetViewCentre(playerPosition);
}

/// A level of no height has no bound to fit it in the view.
void MapDialog::SetZoomBounds()
{
    const UI::sMapUIConfig* look = MapLook();
    const float height = renderer.GetLevelSize().y;
    const float aspect = renderer.GetAspect();
    const float fit = height > 0.0f ? 1.0f / (height * aspect) : 0.0f;
    const auto zoomOf = [](float configured) { return 1.0f / (kUnitsPerZoomStep * configured); };
    zoomUpper = std::max(std::min(zoomOf(look ? look->zoomMax : 0.0f), 1.0f), fit);
    zoomLower = std::max(std::min(zoomOf(look ? look->zoomMin : 0.0f), zoomUpper), fit);
    renderer.SetZoom(std::max(std::min(zoomOf(look ? look->zoomDefault : 0.0f), zoomUpper), zoomLower));
}

/// The list is filled at once; its clocks run from the next frame on.
void MapDialog::ShowObjectives()
{
    const Sim::cObjectiveManager* objectives = simulation ? simulation->GetObjectiveManager() : nullptr;
    if (!objectives)
        return;
    renderer.SetObjectives(*objectives);
    objectivesList.Update(0.0f, HudObjectives::Listed(*objectives));
}

void MapDialog::Update(float dt)
{
    if (const Sim::cObjectiveManager* objectives = simulation ? simulation->GetObjectiveManager() : nullptr)
        objectivesList.Update(dt, HudObjectives::Listed(*objectives));
}

/// Unreadable progress leaves the summary as it was.
void MapDialog::ShowLevelInfo()
{
    const LocalGame* game = cGameScreen::GetGame();
    ProfileSaveData saveData;
    if (!game || !ReadPlayerSaveData(saveData))
        return;
    const sLevelStartParams& params = game->GetStartParams();
    LevelSummary::Build(simulation->GetObjectiveManager(), summary, saveData, std::int32_t(params.playMode),
                        params.levelId, nullptr);
    summaryWidget.Show(summary);
}

/// The campaign's name for the level, else its file name.
void MapDialog::ShowLevelName()
{
    const LocalGame* game = cGameScreen::GetGame();
    if (!game)
        return;
    const sLevelStartParams& params = game->GetStartParams();
    if (CampaignManager::Exists())
        for (const CampaignManager::sLevel& level : CampaignManager::Instance().GetLevels())
            if (level.id == params.levelId)
                return levelTxt.SetText(level.name);
    levelTxt.SetText(LocString::FromText(params.levelName.c_str()));
}

void MapDialog::FocusFirstButton() const
{
    if (IsPrimaryUser())
        resumeBtn.SetFocus();
    else if (UI::Screen* screen = GetScreen())
        screen->SetFocus(nullptr);
}
