#pragma once

#include "screens/frontend/UISoundInterface.h"
#include "ui/Form.h"
#include "ui/ScreenManager.h"
#include "util/LocString.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

struct sMessage;
class ModalDialog;
class SaveLoadDialog;

namespace Input
{
class cInputThreadPC;
struct sInputEvent;
} // namespace Input

/// What the closing dialog answers: 1 for OK or Yes, 0 for any other way out.
using DialogCallback = std::function<void(std::int32_t result)>;

/// The forms that live from their first showing to shut-down.
struct sGlobalScreens
{
    ~sGlobalScreens();

    std::unique_ptr<ModalDialog> modalDialog;
};

/// The application's one owner of screens: it runs the screen manager, shows the screens of each stage of the
/// program when the application asks, and offers every screen one shared message box. Each form it shows is driven
/// by the controller of the last input event it saw.
class cUIHost
{
public:
    static constexpr const char* kOverlayLayout = "gamescreenoverlay.dulo";
    /// What the boot loads before the first screen shows.
    static constexpr std::array<const char*, 3> kPreloadedLayouts{kOverlayLayout, "ModalDialog.dulo",
                                                                  "SkipMovieDialog.dulo"};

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

    /// The screens of the front end give way to those of play.
    void OnPlayStarted();
    void OnPlayEnded();

    /// Shut-down: every form goes, then every screen.
    void DestroyScreens();
    /// Builds the forms that live until shut-down, once.
    void MakeGlobalScreens();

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

    /// The controller slot of the last input event.
    std::int32_t GetCurrentController() const { return currentController; }
    /// While off, keys reach the screens as they are, not as the menu keys that they are bound to.
    void SetKeyRemapping(bool on) { keyRemapping = on; }
    bool IsKeyRemapping() const { return keyRemapping; }

    UI::cScreenManager& GetManager() { return manager; }
    const Input::cInputThreadPC& GetInput() const { return input; }
    /// For the screens that change the keyboard's bindings.
    Input::cInputThreadPC& GetInput() { return input; }
    /// The screen over play, on which cinematics show their movies; null before play first starts.
    const UI::Form* GetOverlay() const { return overlay.get(); }

private:
    static UI::sScreenManagerSettings MakeSettings(UI::SoundInterface& sounds);

    void ShowSharedDialog(std::int32_t kind, cHashedString confirmSound, const LocString& header, const LocString& body,
                          DialogCallback callback, std::int32_t controller, float timeoutSeconds);
    /// A key bound to a menu control stands for that control's default key.
    Input::sInputEvent RemapMenuKey(const Input::sInputEvent& event) const;
    void RouteMessage(const sMessage& message);

    Input::cInputThreadPC& input;
    UISoundInterface sounds;
    UI::cScreenManager manager; ///< Outlives the forms, which tell it when they go.
    std::unique_ptr<UI::Form> overlay;
    std::unique_ptr<sGlobalScreens> global;
    std::unique_ptr<SaveLoadDialog> saveLoadDialog; ///< Hears every message.
    std::int32_t currentController = 0;
    bool keyRemapping = true;
};
