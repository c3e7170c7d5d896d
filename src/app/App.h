#pragma once

#include "app/AppInterface.h"
#include "app/BootJob.h"
#include "app/CampaignLevelInfo.h"
#include "app/CinematicStage.h"
#include "app/GameConfig.h"
#include "app/LevelLoadJob.h"
#include "presentation/cinematics/Choreographer.h"
#include "presentation/scene/GameEffectServices.h"
#include "presentation/scene/VendrillsRenderer.h"
#include "profile/content/GameContentManager.h"
#include "resources/BitmapFontManager.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "session/LevelEndRecord.h"
#include "sim/core/LevelStartParams.h"
#include "sim/game/SimManagers.h"
#include "sound/SoundAssetManager.h"
#include "util/LocalizationManager.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

class cCommandLine;
struct ProfileSettings;
class cGameScreen;

/// Owns the game's managers and the running level, and moves between the application's states.
/// Making or updating it throws cFatalError when the program cannot go on.
class cApp final : public cAppFlow
{
public:
    explicit cApp(const cCommandLine& commandLine);
    ~cApp();

    /// One frame. False once the program is to quit.
    bool Update();

    /// Each request is honoured at the start of the next frame, and only in the states where it makes sense.
    void RequestLevelStart(const sLevelStartParams& params) override;
    void RequestRestart() override;
    void RequestRestartFromCheckpoint() override;
    void RequestEndLevel() override;
    void RequestQuit() override { quitting = true; }

    AppState GetState() const override { return state; }
    LocalGame* GetGame() const override { return game.get(); }
    std::int32_t GetActiveUser() const override { return currentUser; }
    const std::string& GetPlayerCharacter() const override { return config.character; }
    void LoadSettings(std::int32_t user) override;
    void ApplySettings(const ProfileSettings& settings) override;
    const sLevelEndRecord& GetLevelEndRecord() const override { return levelEnd; }
    AppMessageBus& GetMessageBus() override { return services.messageBus; }
    Input::cInputThreadPC& GetInput() { return services.input; }
    cUIHost& GetUI() { return ui; }
    /// From now on every frame lasts `seconds`, whatever the clock says, so that tests step the program exactly.
    void SetFrameTime(float seconds) { fixedFrameTime = seconds; }
    bool IsUsingKeyboardAndMouse() const { return services.input.GetCurrentController().IsKeyboardAndMouse(); }
    /// A package came or went outside the front end; the main menu tells the player and clears it.
    bool HasContentChanged() const override { return contentChanged; }
    void ClearContentChanged() override { contentChanged = false; }

private:
    enum class Request
    {
        None,
        EnterFrontEnd,
        StartPlay,
        LoadLevel,
        Reload,
        EndLevel,
    };

    class cUnloadJob;
    using Clock = std::chrono::steady_clock;

    void HandleRequest();
    void ShareViewport();
    float TakeFrameTime();
    void TickState(float dt);
    void Render(float dt);
    void UpdateSound(float dt) const;
    void OnMessage(const sMessage& message);
    void AwardTrophiesAgain() const;
    void OnExternalEvent(const Sim::cSimExternalEvent& event);

    // The player's profile.
    /// The stored options, over the defaults of the moment; none when the record cannot be read.
    void ApplyStoredSettings();
    void OpenProfileStorage();
    /// Where the catalogue knows the level: its campaign and costume. A level that no campaign lists is a sandbox's.
    void PlaceInCampaign(sLevelStartParams& params) const;
    /// The catalogue's entry of the level, by id or else by folder; null when it has none.
    static const CampaignManager::sLevel* FindCatalogueLevel(const sLevelStartParams& params);
    /// The shop comes before a level unless the level's tags or the player's progress rule it out.
    bool OffersShop(const sLevelStartParams& params, bool isRestart) const;
    /// Gives the start what the player has earned, and records it as the level last started.
    void TakeProgress(sLevelStartParams& params);

    void StartBoot();
    void BootTick();
    void EnterFrontEnd();
    void ShowFrontEndAfterLevel();
    void StartCommandLineLevel();
    void StartLevelLoad();
    void LoadTick();
    void StartPlay();
    void ShowGameScreen();
    /// Null while no in-game screen is active, as in a sandbox level.
    cGameScreen* GetActiveGameScreen() const;
    void PlayTick(float dt);
    void EndLevel();
    void RecordLevelEnd();
    void ReloadLevel();
    void UnloadLevel(AppState whileUnloading);
    /// Once the level has gone and the loading screen is done, `whenDone` follows.
    void UnloadTick(Request whenDone);
    void LevelEndTick();
    /// The loading screen is ready, and its movie is over.
    bool IsLoadingScreenDone() const;

    // In the order of start-up.
    Localizer::LocalizationManager localization;
    AppInterface services;
    /// After the sound system and before the boot job reads a catalogue; here, not with the platform, because it
    /// listens on the application's bus.
    DLC::GameContentManager content{services.messageBus};
    BitmapFontManager fonts;
    cGameEffectServices effectServices;
    cSoundAssetManager soundAssets;
    Sim::cSimManagers simManagers;
    Rendering::cVendrillsRenderer renderer{services.messageBus};
    cLeaderboardDefinitions leaderboards;
    cAppCampaignLevelInfo campaignLevelInfo;
    cUIHost ui{services.input};
    sGameConfig config;
    BootJob bootJob{config, ui.GetManager()};

    sLevelStartParams startParams;
    sLevelEndRecord levelEnd;
    std::optional<Presentation::Choreographer> choreographer;
    std::unique_ptr<LevelLoadJob> loadJob;
    std::unique_ptr<cUnloadJob> unloadJob;
    std::unique_ptr<LocalGame> game;
    std::optional<cCinematicStage> cinematicStage;

    AppState state = AppState::Boot;
    Request request = Request::None;
    Clock::time_point lastFrame = Clock::now();
    std::string commandLineLevel; ///< Played after the boot in place of the title.
    bool hasFirstTiles = false;
    bool quitting = false;
    bool isRestarting = false;          ///< The next load starts the level that was just playing over.
    bool isCommandLineStart = false;    ///< The next load is the level that the command line names.
    std::int32_t currentUser = kNoUser; ///< Whose settings and progress are applied.
    bool contentChanged = false;
    bool hasScannedContent = false;
    std::optional<float> fixedFrameTime;
};
