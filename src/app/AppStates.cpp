#include "app/App.h"

#include "app/FatalError.h"
#include "app/LevelEndResults.h"
#include "screens/campaign/GameScreen.h"
#include "screens/frontend/LoadingScreen.h"
#include "session/GameSimInterface.h"
#include "sim/core/Simulation.h"
#include "util/Log.h"
#include "util/StartupOptions.h"

#include <cstdio>
#include <utility>

namespace
{

/// With the log on, its console has said why already.
void ReportLoadFailure(const std::string& levelName, const LevelLoadJob& job)
{
    if (StartupOptions().enableLog)
        return;
    std::string text = "The level '" + levelName + "' did not load.\n";
    for (const std::string& error : job.GetErrors())
        text += "  " + error + "\n";
    std::fputs(text.c_str(), stderr);
}

/// Without them the window would stay black for ever.
void RequireFirstScreen(const UI::cScreenManager& screens, const char* layout)
{
    if (!dynamic_cast<const UI::NullScreenDef*>(screens.GetById(cHashedString(layout))))
        return;
    const std::string path = std::string("ui/") + layout;
    LogError(LogChannel::Game, "%s cannot be read: the first screen cannot show", path.c_str());
    throw cFatalError("The game cannot show its first screen: " + path + " cannot be read.\n");
}

} // namespace

void cApp::StartBoot()
{
    state = AppState::Boot;
    request = Request::None;
    ui.ShowIntroScreen();
    RequireFirstScreen(ui.GetManager(), cUIHost::kIntroLayout);
    services.threadManager.PushJob(bootJob);
}

void cApp::BootTick()
{
    if (!bootJob.IsFinished())
        return;
    if (bootJob.Result() != JobResult::Ok)
    {
        LogError(LogChannel::Game, "Application load failed!");
        throw cFatalError("Application load failed!\n", kSeeTheLog);
    }
    RequireFirstScreen(ui.GetManager(), cUIHost::kTitleLayout);
    request = Request::EnterFrontEnd;
}

/// After the boot the intro hands over to the title by itself, unless the command line names a level.
void cApp::EnterFrontEnd()
{
    const AppState cameFrom = std::exchange(state, AppState::FrontEnd);
    game.reset();
    // The main menu scans when it is made; a level from the command line comes before any menu.
    if (!std::exchange(hasScannedContent, true))
        content.Scan();
    if (cameFrom == AppState::LevelEnd)
        ShowFrontEndAfterLevel();
    else if (cameFrom == AppState::Boot && !commandLineLevel.empty())
        StartCommandLineLevel();
}

void cApp::ShowFrontEndAfterLevel()
{
    if (levelEnd.endCode == sLevelEndRecord::kEndToTitle)
        ui.ShowTitleScreen(true);
    else
        ui.ShowPostGameScreen(startParams, levelEnd);
}

/// The first player, with their settings and progress, as the title's continue would have them.
void cApp::StartCommandLineLevel()
{
    LoadSettings(0);
    OpenProfileStorage();
    sLevelStartParams params = config.MakeStartParams(commandLineLevel);
    PlaceInCampaign(params);
    isCommandLineStart = true;
    RequestLevelStart(params);
    HandleRequest(); // At once, so that the title does not show for a frame.
}

void cApp::StartLevelLoad()
{
    state = AppState::LoadingLevel;
    startParams.loadout.clear();
    choreographer.emplace();
    loadJob = std::make_unique<LevelLoadJob>(startParams);
    services.threadManager.PushJob(*loadJob);
    // The level that the command line names starts at once, as one started to be tried out.
    const bool fromCommandLine = std::exchange(isCommandLineStart, false);
    const bool offerShop = OffersShop(startParams, std::exchange(isRestarting, false)) && !fromCommandLine;
    const CampaignManager::sLevel* level = FindCatalogueLevel(startParams);
    ui.ShowLoadingScreen(&startParams, level ? level->movie : std::string(), level ? level->background : std::string(),
                         offerShop);
}

void cApp::LoadTick()
{
    if (!loadJob->IsFinished() || !IsLoadingScreenDone())
        return;
    if (loadJob->Result() != JobResult::Ok)
    {
        LogError(LogChannel::Game, "Load failed!");
        ReportLoadFailure(startParams.levelName, *loadJob);
        return EndLevel();
    }
    request = Request::StartPlay;
}

bool cApp::IsLoadingScreenDone() const
{
    const cLoadingScreen* screen = ui.GetLoadingScreen();
    return !screen || (screen->IsReady() && screen->IsMovieOver());
}

void cApp::StartPlay()
{
    TakeProgress(startParams);
    game = std::make_unique<LocalGame>(*loadJob->GetLevel(), startParams, services.input, config.maxTicksPerFrame);
    game->GetSimInterface().SetEventObserver([this](const Sim::cSimExternalEvent& event) { OnExternalEvent(event); });
    cinematicStage.emplace(*choreographer, *game, &services.input, cCinematicStage::Role::HostOnly);
    // The in-game screen is up before the level's first cinematic starts: it is the cinematics' stage.
    ui.GetManager().DeactivateAll();
    ui.MakeGameScreen(startParams);
    ShowGameScreen();
    services.input.ForgetPresses();
    game->Start();
    state = AppState::Playing;
}

void cApp::PlayTick(float dt)
{
    game->GetSimInterface().SetUsingKeyboardAndMouse(IsUsingKeyboardAndMouse());
    game->FrameStep(dt);
    // An active in-game screen runs the cinematics and ends the level itself.
    if (GetActiveGameScreen())
        return;
    choreographer->Update(dt);
    if (game->HasEnded())
        RequestEndLevel();
}

void cApp::ShowGameScreen()
{
    cGameScreen* screen = ui.GetGameScreen();
    if (!screen)
        return;
    screen->SetController(ui.GetCurrentController());
    ui.GetManager().ActivateForm(screen->GetScreenId());
    if (screen->IsScreenActive())
        game->SetScreenHooks({[screen](float dt, const Sim::sViewRect& view) { screen->FrameUpdate(dt, view); },
                              [screen] { screen->StopAll(); }});
}

cGameScreen* cApp::GetActiveGameScreen() const
{
    cGameScreen* screen = ui.GetGameScreen();
    return screen && screen->IsScreenActive() ? screen : nullptr;
}

/// A level that failed to load ends as one left early: back to the title.
void cApp::EndLevel()
{
    RecordLevelEnd();
    UnloadLevel(AppState::LevelEnd);
    ui.ShowLoadingScreen(nullptr, levelEnd.endMovie, std::string(), false);
}

void cApp::RecordLevelEnd()
{
    levelEnd = sLevelEndRecord();
    if (!game)
        return;
    levelEnd.endCode = std::uint32_t(game->GetEndCode());
    if (levelEnd.IsFinished())
        levelEnd.endMovie = game->GetSimulation().State().result.movie;
    RecordCampaignResult(game->GetSimulation(), levelEnd);
}

void cApp::ReloadLevel()
{
    UnloadLevel(AppState::Reloading);
    isRestarting = true;
    ui.ShowLoadingScreen(nullptr, std::string(), std::string(), false);
}

void cApp::LevelEndTick()
{
    UnloadTick(Request::EnterFrontEnd);
}
