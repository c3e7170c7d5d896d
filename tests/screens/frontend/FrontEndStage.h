#pragma once

#include "input/InputEvent.h"
#include "input/InputThread.h"
#include "input/KeyIds.h"
#include "platform/window/Gamepads.h"
#include "screens/frontend/UIHost.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "support/gpu/Picture.h"
#include "support/gpu/TestGraphics.h"
#include "ui/Form.h"
#include "ui/SoundInterface.h"
#include "ui/WidgetInstance.h"
#include "util/AppMessageBus.h"
#include "util/LocalizationManager.h"

#include <optional>
#include <random>
#include <string>
#include <vector>

/// The game's compiled data over real OpenGL at 1280 x 720, with the UI host and its screen manager. Input reaches
/// the host as app messages, as the game's does, and the UI sounds it plays are kept by event name.
class FrontEndStage : private UI::SoundInterface
{
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    enum class Data
    {
        Game, ///< The game's compiled data.
        None, ///< Only what drawing needs: every layout is missing.
    };

    explicit FrontEndStage(Data data = Data::Game);
    ~FrontEndStage() override;

    void Send(const Input::sInputEvent& event);
    void Key(Input::EventKind kind, Input::KeyId key);
    void Key(Input::EventKind kind, std::uint32_t key) { Key(kind, Input::KeyId(key)); }
    void TapKey(Input::KeyId key);
    void Pad(Input::EventKind kind, Platform::PadKey key);
    void TapPad(Platform::PadKey key);
    /// A left-button event at a point of the screen (0 to 1, y up).
    void Pointer(Input::EventKind kind, Vect2 at);

    void Update(float dt = kFrameTime);
    /// One frame of the host's drawing over black, read back.
    Picture Draw(float dt = kFrameTime);

    /// The form's instance at the path, which must be there.
    static UI::WidgetInstance& Find(const UI::Form& form, const char* path);
    static bool IsFocused(const UI::Form& form, const char* path);
    /// Nothing of the form's screen has the focus.
    static bool NothingFocused(const UI::Form& form);

    /// The fonts of the devices' button pictures, which the game loads at boot for every screen's "|BACK" and the like.
    static void LoadGlyphFonts();

    /// Any event at all: every kind, device slot and key, some of them out of range.
    static Input::sInputEvent RandomEvent(std::mt19937& random);

    /// Takes the UI sounds played so far, by sound event name.
    std::vector<std::string> TakeSounds() { return std::exchange(sounds, {}); }

    LogCapture log;
    TestFiles files;
    std::optional<TestGraphics> graphics;
    std::optional<Localizer::LocalizationManager> localization;
    AppMessageBus bus;
    std::optional<Input::cInputThreadPC> input;
    std::optional<cUIHost> host;

private:
    void PlaySound(const char* soundName) override { sounds.emplace_back(soundName); }
    void SetEnabled(bool /*enabled*/) override {}

    std::vector<std::string> sounds;
};
