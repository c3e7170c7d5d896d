#pragma once

#include "ui/Form.h"
#include "ui/ScreenManager.h"
#include "ui/SoundInterface.h"

#include <memory>

struct sMessage;

namespace Input
{
class cInputThreadPC;
}

/// Plays the toolkit's sounds as one-shot events of the sound system.
class cUISounds final : public UI::SoundInterface
{
public:
    void PlaySound(const char* soundName) override;
    void SetEnabled(bool on) override { enabled = on; }

private:
    bool enabled = true;
};

/// The game's side of the widget toolkit: the screen manager, the sounds it plays, and the screens of play.
class cUIHost
{
public:
    static constexpr const char* kOverlayLayout = "gamescreenoverlay.dulo";

    explicit cUIHost(const Input::cInputThreadPC& input);
    ~cUIHost();
    cUIHost(const cUIHost&) = delete;
    cUIHost& operator=(const cUIHost&) = delete;

    /// Once a frame, after the application's state has moved on.
    void Update(float dt) { manager.Update(dt); }
    /// Over the scene.
    void Draw(float frameTime, const Replay::sReplayPacket* packet) { manager.Draw(frameTime, packet); }
    void OnMessage(const sMessage& message);

    /// The screens of the front end give way to those of play.
    void OnPlayStarted();
    void OnPlayEnded();

    UI::cScreenManager& GetManager() { return manager; }
    /// The screen over play, on which cinematics show their movies; null before play first starts.
    const UI::Form* GetOverlay() const { return overlay.get(); }

private:
    static UI::sScreenManagerSettings MakeSettings(UI::SoundInterface& sounds);

    cUISounds sounds;
    UI::cScreenManager manager;
    std::unique_ptr<UI::Form> overlay;
};
