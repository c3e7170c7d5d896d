#include "input/KeyboardInputController.h"
#include "profile/ProfileManager.h"
#include "session/LocalGame.h"
#include "sim/core/Simulation.h"
#include "support/app/AppWalk.h"
#include "support/app/SmallWindow.h"
#include "ui/ScreenManager.h"

#include <SDL.h>
#include <chrono>
#include <map>
#include <optional>
#include <gtest/gtest.h>
#include <thread>

namespace
{

using Input::GameControl;
using Platform::KeyCode;
using Platform::PadKey;

/// A game controller of SDL's own, plugged into the program as a player's pad would be: the input thread finds it
/// and polls it as it does any other.
class VirtualPad
{
public:
    VirtualPad()
    {
        SDL_VirtualJoystickDesc description{SDL_VIRTUAL_JOYSTICK_DESC_VERSION, SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                            SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX};
        device = SDL_JoystickAttachVirtualEx(&description);
        joystick = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    ~VirtualPad() { Unplug(); }

    bool IsPlugged() const { return joystick != nullptr; }
    void Unplug()
    {
        if (!joystick)
            return;
        SDL_JoystickClose(std::exchange(joystick, nullptr));
        SDL_JoystickDetachVirtual(device);
    }

    void Hold(PadKey key, bool down) const
    {
        if (const auto axis = TriggerOf(key))
            SDL_JoystickSetVirtualAxis(joystick, *axis, down ? SDL_JOYSTICK_AXIS_MAX : 0);
        else
            SDL_JoystickSetVirtualButton(joystick, ButtonOf(key), down ? SDL_PRESSED : SDL_RELEASED);
    }
    /// Right and up are positive.
    void Stick(float x, float y) const
    {
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, Sint16(x * SDL_JOYSTICK_AXIS_MAX));
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, Sint16(-y * SDL_JOYSTICK_AXIS_MAX));
    }

private:
    static std::optional<SDL_GameControllerAxis> TriggerOf(PadKey key)
    {
        if (key == PadKey::LeftTrigger)
            return SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        if (key == PadKey::RightTrigger)
            return SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        return std::nullopt;
    }

    static int ButtonOf(PadKey key)
    {
        constexpr std::pair<PadKey, SDL_GameControllerButton> kButtons[] = {
            {PadKey::A, SDL_CONTROLLER_BUTTON_A},
            {PadKey::B, SDL_CONTROLLER_BUTTON_B},
            {PadKey::X, SDL_CONTROLLER_BUTTON_X},
            {PadKey::Y, SDL_CONTROLLER_BUTTON_Y},
            {PadKey::Back, SDL_CONTROLLER_BUTTON_BACK},
            {PadKey::Start, SDL_CONTROLLER_BUTTON_START},
            {PadKey::DpadUp, SDL_CONTROLLER_BUTTON_DPAD_UP},
            {PadKey::DpadDown, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
            {PadKey::DpadLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
            {PadKey::DpadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
        };
        return std::ranges::find(kButtons, key, &std::pair<PadKey, SDL_GameControllerButton>::first)->second;
    }

    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

/// The program with the pad in the player's hands.
class PadPlay : public testing::Test
{
protected:
    static constexpr int kFramesForAPoll = 240;

    PadPlay() { Listen(); }

    /// Counts the pad's presses and releases as the screens get them.
    void Listen()
    {
        app.App().GetMessageBus().AddListener([this](const sMessage& message) {
            if (message.type != MessageType::InputEvent)
                return;
            const auto event = message.GetPayload<Input::sInputEvent>();
            if (event.kind == Input::EventKind::PadPress)
                ++presses[event.key];
            else if (event.kind == Input::EventKind::PadRelease)
                ++releases[event.key];
        });
    }

    void PlugIn()
    {
        pad.emplace();
        ASSERT_TRUE(pad->IsPlugged()) << SDL_GetError();
        ASSERT_TRUE(Await([&] { return !app.App().GetInput().IsKeyboardOnly(); }));
        app.Run(2); // The news of it reaches the screens.
    }

    void Unplug()
    {
        pad->Unplug();
        ASSERT_TRUE(Await([&] { return app.App().GetInput().IsKeyboardOnly(); }));
        app.Run(2);
    }

    /// Runs frames, giving the input thread time to poll between them, until `done` holds.
    bool Await(const std::function<bool()>& done)
    {
        return app.RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return done();
            },
            kFramesForAPoll);
    }

    /// Pressed and released as the input thread polls it, each seen by the screens.
    void Tap(PadKey key)
    {
        const auto code = std::uint32_t(key);
        const int pressed = presses[code];
        const int released = releases[code];
        pad->Hold(key, true);
        EXPECT_TRUE(Await([&] { return presses[code] > pressed; })) << "no press of pad key " << code;
        pad->Hold(key, false);
        EXPECT_TRUE(Await([&] { return releases[code] > released; })) << "no release of pad key " << code;
        app.Run(1);
    }

    /// Taps `step` until the focus is on `widget`.
    bool MoveFocusTo(std::string_view widget, PadKey step)
    {
        for (int tap = 0; tap < 16 && !app.IsFocused(widget); ++tap)
            Tap(step);
        return app.IsFocused(widget);
    }

    /// Taps `key` until the screen shows.
    testing::AssertionResult TapUntil(PadKey key, std::string_view layout)
    {
        for (int tap = 0; tap < 16; ++tap)
        {
            Tap(key);
            if (app.RunUntil([&] { return app.IsActive(layout); }, 30))
                return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "no " << layout << " after pad presses; " << app.DescribeScreens();
    }

    /// From a menu, the button on the way `step` goes.
    testing::AssertionResult Choose(std::string_view button, PadKey step, std::string_view layout)
    {
        if (!MoveFocusTo(button, step))
            return testing::AssertionFailure() << "no " << button << "; " << app.DescribeScreens();
        return TapUntil(PadKey::A, layout);
    }

    std::map<std::uint32_t, int> presses;
    std::map<std::uint32_t, int> releases;
    AppFolder folder{kSmallWindow};
    WholeApp app{folder};
    std::optional<VirtualPad> pad;
};

const Input::ControlBindings& KeyboardBindings(WholeApp& app)
{
    return app.App().GetInput().GetKeyboardController().GetBindings();
}

ProfileSettings StoredSettings()
{
    ProfileSettings stored;
    EXPECT_TRUE(ProfileManager::Instance().GetSettings(stored));
    return stored;
}

TEST_F(PadPlay, FromTheTitleToPlayAndBackThePadAloneDoesWhatTheReadmeSays)
{
    ASSERT_TRUE(AppWalk::ReachTheTitle(app));
    PlugIn();
    const UI::cScreenManager& screens = app.UI().GetManager();
    const Input::ControllerInterface* thePad = &app.App().GetInput().GetController(0);
    EXPECT_EQ(screens.GetLabelGlyphSource(), thePad) << "texts show the pad's buttons once it is in";
    EXPECT_EQ(screens.GetButtonGlyphSource(), thePad);

    ASSERT_TRUE(TapUntil(PadKey::A, "MainMenuScreen.dulo"));
    // A first start's settings accepted from the pad store the keyboard's keys.
    ASSERT_TRUE(Choose("helpBtn", PadKey::DpadDown, "HelpOptionsDialog.dulo"));
    ASSERT_TRUE(Choose("settingsBtn", PadKey::DpadDown, "SettingsDialog.dulo"));
    Tap(PadKey::A);
    ASSERT_TRUE(app.RunUntil([&] { return !app.IsActive("SettingsDialog.dulo"); }, 60)) << app.DescribeScreens();
    EXPECT_EQ(StoredSettings().bindings, Input::KeyboardDefaultBindings());
    EXPECT_EQ(KeyboardBindings(app), Input::KeyboardDefaultBindings());
    Tap(PadKey::B);
    ASSERT_TRUE(AppWalk::WaitFor(app, "MainMenuScreen.dulo", 60));
    EXPECT_FALSE(app.IsActive("HelpOptionsDialog.dulo")) << "B closes";
}

} // namespace
