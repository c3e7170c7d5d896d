#include "app/App.h"

#include "app/CommandLine.h"
#include "app/FatalError.h"
#include "app/GameLuaLibrary.h"
#include "app/PlatformBoot.h"
#include "platform/services/UserStats.h"
#include "presentation/cinematics/PlayMovieAction.h"
#include "presentation/scene/ScreenPasses.h"
#include "profile/ProfileManager.h"
#include "profile/StatTrackingManager.h"
#include "profile/UnlocksManager.h"
#include "profile/online/Leaderboards.h"
#include "rendering/device/Display.h"
#include "screens/campaign/GameScreen.h"
#include "screens/frontend/LoadingScreen.h"
#include "session/GameSimInterface.h"
#include "sim/core/LevelFile.h"
#include "sim/core/ResourceHandle.h"
#include "sim/core/Simulation.h"
#include "sim/game/RadialPositions.h"
#include "sim/output/GameEvents.h"
#include "sim/scripting/NameLookup.h"
#include "sim/scripting/Objective.h"
#include "sound/FenkSound.h"
#include "ui/movie/CinematicMovies.h"
#include "util/FileSystem.h"
#include "util/Log.h"
#include "util/Path.h"
#include "util/ResourceReference.h"
#include "util/StartupOptions.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr float kLongestFrameSeconds = 1.0f;
constexpr float kNetworkStepSeconds = 1.0f / 60.0f;
/// A sound this far from the centre of the view is heard from one side only.
constexpr Vect2 kViewHalfExtent{640.0f, 360.0f};

/// The folders under "levels" that hold a compiled level whose last build did not fail, and not those that hold only
/// what lies beside one.
std::vector<std::string> PlayableLevels()
{
    std::vector<std::string> levels = Util::ListFiles(Sim::kLevelsFolder);
    std::erase_if(levels, [](const std::string& level) {
        return !Util::FileExists(Util::MakePath(Util::MakePath(Sim::kLevelsFolder, level), Sim::kScriptFileName)) ||
               !Sim::LastBuildFailure(level).empty();
    });
    return levels;
}

void RequireLevel(const std::string& name)
{
    if (const std::string failure = Sim::LastBuildFailure(name); !failure.empty())
        throw cFatalError("The level \"" + name + "\" did not build, and cannot be played until it does: " + failure +
                          "\n");
    const std::vector<std::string> levels = PlayableLevels();
    if (std::ranges::find(levels, Util::ToLowerCopy(name)) != levels.end())
        return;

    std::string text = "There is no level \"" + name + "\". The levels are:\n";
    for (const std::string& level : levels)
        text += "  " + level + "\n";
    throw cFatalError(text);
}

} // namespace

/// Lets go of a level's resources on the loading worker.
class cApp::cUnloadJob final : public JobInterface
{
public:
    explicit cUnloadJob(std::unique_ptr<LevelLoadJob> loaded)
        : JobInterface(JobQueue::Loading), loaded(std::move(loaded))
    {
    }

    JobResult Run() override
    {
        loaded.reset();
        return JobResult::Ok;
    }

    const char* Name() const override { return "LevelUnloadJob"; }

private:
    std::unique_ptr<LevelLoadJob> loaded;
};

cApp::cApp(const cCommandLine& commandLine)
{
    LogInfo(LogChannel::Game, "### %s started ###", kGameTitle);
    LogInfo(LogChannel::Game, "Command line: %s", commandLine.GetText().c_str());
    LogInfo(LogChannel::Game, "Build: %s", VANTOREL_VERSION);

    services.luaLibraries.Register(MakeGameLuaLibrary([this] { return game ? &game->GetSimulation() : nullptr; }));
    services.messageBus.AddListener([this](const sMessage& message) { OnMessage(message); });
    renderer.SetUIDraw([this](float dt, const Replay::sReplayPacket* packet) { ui.Render(dt, packet); });
    renderer.findCoveredAreas = [this](std::vector<AABB>& areas) {
        if (const cGameScreen* screen = ui.GetGameScreen())
            screen->CollectHudAreas(areas);
    };
    if (!config.Load())
        throw cFatalError("The game's configuration cannot be read.\n", kSeeTheLog);

    if (const std::optional<std::string> level = commandLine.Find("level"))
    {
        RequireLevel(*level);
        commandLineLevel = Util::ToLowerCopy(*level);
    }
    if (!StartupOptions().noSound)
    {
        Sim::SetResourceLoader(Sim::ResourceKind::Sound, ReferenceResource<cSoundAssetManager>);
        Sim::SetNameLookup(Sim::NameGiver::SoundProjects, [](Sim::NamedKind kind, const std::string& name) {
            return FenkSound::Instance().Gives(kind, name);
        });
    }
    Presentation::SetMovieWidgetReader(ReadCinematicMovieWidget);
    Sim::SetRadialPositionLookup([](cHashedString unlock) {
        return UnlocksManager::Exists() ? UnlocksManager::Instance().FindRadialPosition(unlock) : cHashedString();
    });
    // The player's volumes, gamma, language and bindings hold from the intro on, before anyone is chosen at the title.
    ApplyStoredSettings();
    StartBoot();
}

cApp::~cApp()
{
    Leaderboards::Clear();
    for (const JobInterface* job : std::initializer_list<const JobInterface*>{&bootJob, loadJob.get(), unloadJob.get()})
        if (job)
            services.threadManager.WaitForJob(*job);
    // While the level that the in-game screen listens to is still there: the members after the host go first.
    ui.DestroyScreens();
    Sim::SetResourceLoader(Sim::ResourceKind::Sound, nullptr);
    Sim::SetNameLookup(Sim::NameGiver::SoundProjects, {});
    Presentation::SetMovieWidgetReader(nullptr);
    Sim::SetRadialPositionLookup({});
}

bool cApp::Update()
{
    services.messageBus.Dispatch();
    services.network.GetCore().Update(kNetworkStepSeconds);
    services.online.Update();
    HandleRequest();
    ShareViewport();
    const float dt = TakeFrameTime();
    TickState(dt);
    ui.Update(dt);
    UpdateSound(dt);
    Render(dt);
    Services::RunCallbacks();
    return !quitting || services.online.HoldsQuit();
}

void cApp::RequestLevelStart(const sLevelStartParams& params)
{
    if (state != AppState::FrontEnd)
        return;
    if (params.kind != GameKind::Sandbox && params.kind != GameKind::Campaign)
        return LogInfo(LogChannel::Game, "cApp::RequestLevelStart -- there is no game of kind %u",
                       static_cast<unsigned>(params.kind));
    startParams = params;
    startParams.contentTags.Clear();
    DLC::GetInstalledContentTags(startParams.contentTags);
    request = Request::LoadLevel;
}

void cApp::RequestRestart()
{
    if (state != AppState::Playing || game->HasEnded())
        return;
    startParams.checkpoint.clear();
    startParams.snapshot = nullptr;
    request = Request::Reload;
}

void cApp::RequestRestartFromCheckpoint()
{
    RequestRestart();
    if (request == Request::Reload)
        startParams.snapshot = game->GetSnapshot();
}

void cApp::RequestEndLevel()
{
    if (state == AppState::Playing || state == AppState::LoadingLevel)
        request = Request::EndLevel;
}

void cApp::HandleRequest()
{
    switch (std::exchange(request, Request::None))
    {
    case Request::None:
        return;
    case Request::EnterFrontEnd:
        return EnterFrontEnd();
    case Request::StartPlay:
        return StartPlay();
    case Request::LoadLevel:
        return StartLevelLoad();
    case Request::Reload:
        return ReloadLevel();
    case Request::EndLevel:
        return EndLevel();
    }
}

/// Pointer positions are window pixels, so whatever reads them must know where the picture lies.
void cApp::ShareViewport()
{
    const FGraphics::sPixelRect& letterbox = FGraphics::GetLetterbox();
    const Sim::sViewRect viewport{{float(letterbox.left), float(letterbox.top)}, FGraphics::GetViewportSize()};
    services.input.SetViewport(viewport.Bounds());
    if (game)
        game->GetSimulation().SetViewport(viewport);
}

float cApp::TakeFrameTime()
{
    if (fixedFrameTime)
        return *fixedFrameTime;
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
    return std::min(elapsed.count(), kLongestFrameSeconds);
}

void cApp::TickState(float dt)
{
    switch (state)
    {
    case AppState::Boot:
        return BootTick();
    case AppState::FrontEnd:
        return;
    case AppState::Playing:
        return PlayTick(dt);
    case AppState::LoadingLevel:
        return LoadTick();
    case AppState::Reloading:
        return UnloadTick(Request::LoadLevel);
    case AppState::LevelEnd:
        return LevelEndTick();
    }
}

void cApp::Render(float dt)
{
    const Replay::sReplayPacket* packet = game ? game->GetCurrentPacket() : nullptr;
    if (packet && !hasFirstTiles)
        hasFirstTiles = renderer.PreloadTiles(*packet);
    renderer.glyphSource = &services.input.GetCurrentController();
    renderer.Render(dt, packet);
}

void cApp::UpdateSound(float dt) const
{
    const Vect2 listener = Rendering::ScreenToWorld(renderer.GetCameraRect(), kViewHalfExtent);
    FenkSound::Instance().Update(dt, listener, kViewHalfExtent);
}

/// The application's own messages first, then the screens', then the game's.
void cApp::OnMessage(const sMessage& message)
{
    if (message.type == MessageType::Quit)
        quitting = true;
    else if (message.type == MessageType::Viewport && game)
    {
        // Posted on the HUD's plane; the cameras take fractions of the screen.
        const auto viewport = message.GetPayload<Sim::sViewRect>();
        constexpr Vect2 kPlane{kReferenceWidth, kReferenceHeight};
        game->GetSimInterface().GetCameraManager().SetViewport(
            {viewport.origin.x / kPlane.x, viewport.origin.y / kPlane.y},
            {viewport.size.x / kPlane.x, viewport.size.y / kPlane.y});
    }
    else if (message.type == MessageType::SettingsChanged && message.arguments[0] == currentUser)
        LoadSettings(GetActiveUser());
    else if (message.type == MessageType::ContentAdded || message.type == MessageType::ContentRemoved)
        contentChanged |= state != AppState::FrontEnd;
    else if (message.type == MessageType::LoadFinished && message.arguments[1] == 0)
        AwardTrophiesAgain();
    ui.OnMessage(message);
}

void cApp::AwardTrophiesAgain() const
{
    ProfileSaveData saveData;
    if (currentUser != kNoUser && services.profiles.GetSaveData(saveData))
        services.online.AwardAgain(std::uint32_t(currentUser), saveData);
}

void cApp::OnExternalEvent(const Sim::cSimExternalEvent& event)
{
    if (cGameScreen* screen = GetActiveGameScreen())
        screen->OnExternalEvent(event);
    // The event names the player, and every pad is the one player's.
    if (const auto* rumble = event.As<Sim::cRumbleEvent>())
        services.input.AddRumble({rumble->duration, rumble->envelope, rumble->looping}, rumble->rumbleId);
    // No screen counts these: the profile counts them in the stats set, whichever screen is up.
    else if (const auto* counter = event.As<Sim::cIncrementProfileCounterEvent>())
        CountTrackedStat(services.profiles, std::uint32_t(currentUser), Sim::kStatsSet, counter->counter,
                         services.online.CountCallbacks(std::uint32_t(currentUser)));
}

/// The loading worker takes its jobs in order, so this may follow a load that is still under way.
void cApp::UnloadLevel(AppState whileUnloading)
{
    ui.OnPlayEnded();
    cinematicStage.reset();
    game.reset();
    renderer.ForgetLevel();
    effectServices.particles.ReleaseAllEmitters();
    hasFirstTiles = false;
    services.input.StopAllRumble();
    unloadJob = std::make_unique<cUnloadJob>(std::move(loadJob));
    services.threadManager.PushJob(*unloadJob);
    state = whileUnloading;
}

void cApp::UnloadTick(Request whenDone)
{
    if (!unloadJob->IsFinished() || !IsLoadingScreenDone())
        return;
    choreographer.reset(); // Not sooner: a load that was cut short may still have been filling it.
    request = whenDone;
}
