#pragma once

#include "screens/frontend/UISoundInterface.h"
#include "ui/Form.h"
#include "ui/ScreenManager.h"
#include "util/LocString.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class cIntroScreen;
class cLoadingScreen;
class LeaderboardsScreen;
class ModalDialog;
class SaveLoadDialog;
class cGameScreen;
class TitleScreen;
struct sLevelEndRecord;
struct sLevelStartParams;
struct sMessage;

namespace Input
{
class cInputThreadPC;
struct sInputEvent;
} // namespace Input

/// What the closing dialog answers: 1 for OK or Yes, 0 for any other way out.
using DialogCallback = std::function<void(std::int32_t result)>;

/// The forms that live from their first showing to shut-down. They go from the last to the first.
struct sGlobalScreens
{
    ~sGlobalScreens();

    std::unique_ptr<cLoadingScreen> loadingScreen;
    std::unique_ptr<ModalDialog> modalDialog;
    std::unique_ptr<LeaderboardsScreen> leaderboards;
};

/// The forms of the front end, from entering it until the next level loads.
struct sFrontEndScreens
{
    ~sFrontEndScreens();

    std::unique_ptr<UI::Form> postGame; ///< The results of the level that ended last; empty until one has.
    std::unique_ptr<TitleScreen> title;
};

/// The application's one owner of screens: it runs the screen manager, shows the screens of each stage of the
/// program when the application asks, and offers every screen one shared message box. Each form it shows is driven
/// by the controller of the last input event it saw.
class cUIHost
{
public:
    static constexpr const char* kOverlayLayout = "gamescreenoverlay.dulo";
    /// The screens that the start shows before the player can do anything.
    static constexpr const char* kIntroLayout = "introscreen.dulo";
    static constexpr const char* kTitleLayout = "titlescreen.dulo";
    /// What the boot loads before the first screen shows.
    static constexpr std::array<const char*, 8> kPreloadedLayouts{
        kOverlayLayout, "ModalDialog.dulo",    "SkipMovieDialog.dulo", "LoadingScreen.dulo",
        kTitleLayout,   "MainMenuScreen.dulo", "TickerOverlay.dulo",   "saveloaddialog.dulo"};

    /// The UI's sounds play through the sound system, or through `soundsTo` when it is given.
    explicit cUIHost(Input::cInputThreadPC& input, UI::SoundInterface* soundsTo = nullptr);
    ~cUIHost();
    cUIHost(const cUIHost&) = delete;
    cUIHost& operator=(const cUIHost&) = delete;

    /// Once a frame, after the application's state has moved on.
    void Update(float dt) { manager.Update(dt); }
    /// Over the scene, in alpha blending.
    void Render(float dt, const Replay::sReplayPacket* packet);
    void OnMessage(const sMessage& message);

    /// The in-game screen of the level's kind, once until the next loading screen; none for a kind without one.
    void MakeGameScreen(const sLevelStartParams& params);
    /// Null outside play, and for a kind of level without an in-game screen.
    cGameScreen* GetGameScreen() const { return gameScreen.get(); }
    void OnPlayEnded();

    /// Shut-down: every form goes, then every screen.
    void DestroyScreens();
    /// Builds the forms that live until shut-down, once.
    void MakeGlobalScreens();
    /// Builds the title and an empty results slot, once until the next level loads.
    void MakeFrontEndScreens();

    /// A new intro, for the boot.
    void ShowIntroScreen();
    /// The title over nothing else; `returningFromPlay` tells it that a level has just been left.
    void ShowTitleScreen(bool returningFromPlay);
    /// Over nothing else, after the intro, the front end and the game screen have gone. No parameters for a reload
    /// or a level's end.
    void ShowLoadingScreen(sLevelStartParams* params, const std::string& movie, const std::string& background,
                           bool offerShop);
    /// The results of the level that ended, by its kind; the title when that kind has none.
    void ShowPostGameScreen(const sLevelStartParams& params, const sLevelEndRecord& record);

    void ShowOkDialog(const LocString& header, const LocString& body, std::int32_t controller);
    void ShowOkDialogCallback(const LocString& header, const LocString& body, DialogCallback callback,
                              std::int32_t controller);
    /// A positive time-out closes the question with 0 after that many seconds.
    void ShowYesNoDialog(const LocString& header, const LocString& body, DialogCallback callback,
                         std::int32_t controller, float timeoutSeconds);
    /// A busy animation with Abort.
    void ShowBusyDialog(const LocString& header, const LocString& body, DialogCallback callback,
                        std::int32_t controller);
    void CloseModalDialog() const;
    bool IsModalDialogOpen() const;
    /// Null before the global screens are made.
    ModalDialog* GetModalDialog() const { return global ? global->modalDialog.get() : nullptr; }
    /// Made with the global screens and kept to shut-down; null before.
    SaveLoadDialog* GetSaveLoadDialog() const { return saveLoadDialog.get(); }
    cLoadingScreen* GetLoadingScreen() const { return global ? global->loadingScreen.get() : nullptr; }
    LeaderboardsScreen* GetLeaderboardsScreen() const { return global ? global->leaderboards.get() : nullptr; }
    /// Null outside the front end.
    TitleScreen* GetTitleScreen() const { return frontEnd ? frontEnd->title.get() : nullptr; }
    UI::Form* GetPostGameScreen() const { return frontEnd ? frontEnd->postGame.get() : nullptr; }
    /// Null once the first level has loaded.
    cIntroScreen* GetIntroScreen() const { return intro.get(); }

    /// The controller slot of the last input event.
    std::int32_t GetCurrentController() const { return currentController; }
    /// While off, keys reach the screens as they are, not as the menu keys that they are bound to.
    void SetKeyRemapping(bool on) { keyRemapping = on; }
    bool IsKeyRemapping() const { return keyRemapping; }

    UI::cScreenManager& GetManager() { return manager; }
    /// For the screens that change the bindings, pause input and rumble, or listen on the bus.
    Input::cInputThreadPC& GetInput() const { return input; }

private:
    static UI::sScreenManagerSettings MakeSettings(UI::SoundInterface& sounds);

    void ShowSharedDialog(std::int32_t kind, cHashedString confirmSound, const LocString& header, const LocString& body,
                          DialogCallback callback, std::int32_t controller, float timeoutSeconds);
    /// A key bound to a menu control stands for that control's default key.
    Input::sInputEvent RemapMenuKey(const Input::sInputEvent& event) const;
    void RouteMessage(const sMessage& message);

    /// The results screen of the level's kind; none for a kind without one.
    std::unique_ptr<UI::Form> MakePostGameScreen(const sLevelStartParams& params, const sLevelEndRecord& record);
    /// Shows the form, driven by the current controller.
    void Activate(UI::Form& form);

    Input::cInputThreadPC& input;
    UISoundInterface sounds;
    UI::cScreenManager manager; ///< Outlives the forms, which tell it when they go.
    std::unique_ptr<cIntroScreen> intro;
    std::unique_ptr<sGlobalScreens> global;
    std::unique_ptr<SaveLoadDialog> saveLoadDialog; ///< Hears every message.
    std::unique_ptr<sFrontEndScreens> frontEnd;
    std::unique_ptr<cGameScreen> gameScreen;
    std::int32_t currentController = 0;
    bool keyRemapping = true;
};
