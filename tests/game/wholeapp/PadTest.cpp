#include "input/KeyboardInputController.h"
#include "profile/ProfileManager.h"
#include "screens/campaign/GameScreen.h"
#include "screens/frontend/UIHost.h"
#include "screens/frontend/map/MapDialog.h"
#include "session/LocalGame.h"
#include "sim/core/Simulation.h"
#include "support/app/AppWalk.h"
#include "support/app/SmallWindow.h"
#include "ui/ScreenManager.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <optional>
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
            {PadKey::RightShoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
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

    /// Runs frames, giving the input thread time to poll between them, until `done` holds. Pads are looked for
    /// every two seconds.
    bool Await(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        return app.RunUntil(
                   [&] {
                       std::this_thread::sleep_for(std::chrono::milliseconds(2));
                       return done() || std::chrono::steady_clock::now() > deadline;
                   },
                   WholeApp::kPatience) &&
               done();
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

    /// The stick pushed over one way until the screens see it, then let go.
    void Push(float x, float y, PadKey key)
    {
        const auto code = std::uint32_t(key);
        const int released = releases[code];
        pad->Stick(x, y);
        EXPECT_TRUE(Await([&] { return presses[code] > 0 && releases[code] == released; }));
        pad->Stick(0.0f, 0.0f);
        EXPECT_TRUE(Await([&] { return releases[code] > released; })) << "the stick stays pushed";
    }

    /// What the level's player was given at the last tick.
    Input::sControllerState Record()
    {
        const LocalGame* game = app.App().GetGame();
        return game ? game->GetSimulation().GetController(0) : Input::sControllerState{};
    }

    /// While the key is held, the player's record shows the control.
    bool Gives(PadKey key, GameControl control)
    {
        pad->Hold(key, true);
        const bool given = Await([&] { return Record().IsDown(control); });
        pad->Hold(key, false);
        Await([&] { return !Record().IsDown(control); });
        return given;
    }

    bool GivesFromTheKeyboard(KeyCode key, GameControl control)
    {
        app.Key(key, true);
        const bool given = app.RunUntil([&] { return Record().IsDown(control); }, 30);
        app.Key(key, false);
        app.RunUntil([&] { return !Record().IsDown(control); }, 30);
        return given;
    }

    bool WalksRight()
    {
        pad->Stick(1.0f, 0.0f);
        const bool walks = Await([&] { return Record().axes[Input::kLeftX] > 0.5f; });
        pad->Stick(0.0f, 0.0f);
        Await([&] { return Record().axes[Input::kLeftX] == 0.0f; });
        return walks;
    }

    bool WalksRightOnTheKeyboard()
    {
        app.Key(KeyCode('D'), true);
        const bool walks = app.RunUntil([&] { return Record().axes[Input::kLeftX] > 0.5f; }, 30);
        app.Key(KeyCode('D'), false);
        app.Run(2);
        return walks;
    }

    bool IsPlaying() { return app.App().GetState() == AppState::Playing && app.ActiveScreens().size() == 2; }

    /// A question that the pad opened shows with nothing focused, and the pad's A answers yes.
    void AnswerYes()
    {
        EXPECT_FALSE(app.IsFocused("yesBtn") || app.IsFocused("noBtn"))
            << "opened by the pad; " << app.DescribeScreens();
        Tap(PadKey::A);
    }

    /// From the help and options over the pause menu, back to play with B.
    void ResumeFromTheHelp()
    {
        Tap(PadKey::B);
        ASSERT_TRUE(app.RunUntil([&] { return !app.IsActive("HelpOptionsDialog.dulo"); }, 60)) << app.DescribeScreens();
        Tap(PadKey::B);
        ASSERT_TRUE(app.RunUntil([&] { return IsPlaying(); }, 120)) << "B resumes; " << app.DescribeScreens();
    }

    /// The pad's stick, buttons, d-pad and triggers and the keyboard's keys all reach the player; the pad's Start
    /// and the keyboard's Escape pause, and B resumes.
    void ExpectBothDevicesPlay()
    {
        EXPECT_TRUE(WalksRight());
        const std::pair<PadKey, GameControl> kPlay[] = {
            {PadKey::A, GameControl::Jump},
            {PadKey::B, GameControl::Use},
            {PadKey::X, GameControl::Attack},
            {PadKey::Y, GameControl::Throw},
            {PadKey::RightShoulder, GameControl::Hook},
            {PadKey::DpadUp, GameControl::Item1},
            {PadKey::DpadDown, GameControl::Item2},
            {PadKey::DpadLeft, GameControl::Item3},
            {PadKey::DpadRight, GameControl::Item4},
            {PadKey::RightTrigger, GameControl::Run},
            {PadKey::LeftTrigger, GameControl::Sneak},
        };
        for (const auto& [key, control] : kPlay)
            EXPECT_TRUE(Gives(key, control)) << "pad key " << int(key) << " gives control " << int(control);
        for (const bool fromThePad : {true, false})
        {
            if (fromThePad)
                Tap(PadKey::Start);
            else
                app.TapKey(KeyCode::Escape);
            EXPECT_TRUE(AppWalk::WaitFor(app, "PauseDialog.dulo", 60)) << (fromThePad ? "Start" : "Escape");
            Tap(PadKey::B);
            EXPECT_TRUE(app.RunUntil([&] { return IsPlaying(); }, 120)) << "B resumes; " << app.DescribeScreens();
        }
        ExpectTheKeyboardPlays();
    }

    /// D walks, 4 picks an item and Escape pauses and resumes, with a pad in or not.
    void ExpectTheKeyboardPlays()
    {
        EXPECT_TRUE(WalksRightOnTheKeyboard());
        EXPECT_TRUE(GivesFromTheKeyboard(KeyCode('4'), GameControl::Item2));
        app.TapKey(KeyCode::Escape);
        EXPECT_TRUE(AppWalk::WaitFor(app, "PauseDialog.dulo", 60)) << "Escape pauses";
        app.TapKey(KeyCode::Escape);
        EXPECT_TRUE(app.RunUntil([&] { return IsPlaying(); }, 120)) << "Escape resumes; " << app.DescribeScreens();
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
    const UI::cScreenManager* screens = &app.UI().GetManager();
    const Input::ControllerInterface* thePad = &app.App().GetInput().GetController(0);
    EXPECT_EQ(screens->GetLabelGlyphSource(), thePad) << "texts show the pad's buttons once it is in";
    EXPECT_EQ(screens->GetButtonGlyphSource(), thePad);

    // The menus: the d-pad and the stick move between entries, A chooses and B goes back.
    ASSERT_TRUE(TapUntil(PadKey::A, "MainMenuScreen.dulo"));
    ASSERT_TRUE(Choose("helpBtn", PadKey::DpadDown, "HelpOptionsDialog.dulo"));
    Tap(PadKey::B);
    ASSERT_TRUE(app.RunUntil([&] { return !app.IsActive("HelpOptionsDialog.dulo"); }, 60)) << app.DescribeScreens();
    ASSERT_TRUE(MoveFocusTo("spBtn", PadKey::DpadUp));
    Push(0.0f, -1.0f, PadKey::StickDown);
    EXPECT_FALSE(app.IsFocused("spBtn")) << app.DescribeScreens();
    Push(0.0f, 1.0f, PadKey::StickUp);
    ASSERT_TRUE(app.IsFocused("spBtn")) << app.DescribeScreens();
    // Leaving the game asks first, with nothing focused; B says no.
    ASSERT_TRUE(Choose("exitGameBtn", PadKey::DpadDown, "ModalDialog.dulo"));
    EXPECT_FALSE(app.IsFocused("yesBtn") || app.IsFocused("noBtn")) << app.DescribeScreens();
    Tap(PadKey::B);
    ASSERT_TRUE(app.RunUntil([&] { return !app.IsActive("ModalDialog.dulo"); }, 60)) << app.DescribeScreens();
    ASSERT_FALSE(app.HasQuit());
    ASSERT_TRUE(MoveFocusTo("spBtn", PadKey::DpadUp));

    // The campaign, which asks of the gamma first only in the full screen.
    ASSERT_TRUE(TapUntil(PadKey::A, "levelselectscreen.dulo"));

    // The level select: X and B first move to their button, then press it; A plays.
    Tap(PadKey::X);
    EXPECT_TRUE(app.IsFocused("leaderboardBtn")) << app.DescribeScreens();
    ASSERT_TRUE(TapUntil(PadKey::X, "LeaderboardsScreen.dulo"));
    Tap(PadKey::B);
    ASSERT_TRUE(app.RunUntil([&] { return !app.IsActive("LeaderboardsScreen.dulo"); }, 60)) << app.DescribeScreens();
    // Back from the boards nothing is focused, and B goes back at once.
    Tap(PadKey::B);
    ASSERT_TRUE(app.RunUntil([&] { return !app.IsActive("levelselectscreen.dulo"); }, 60)) << app.DescribeScreens();
    ASSERT_TRUE(Choose("spBtn", PadKey::DpadUp, "levelselectscreen.dulo"));
    ASSERT_TRUE(TapUntil(PadKey::A, "LoadingScreen.dulo"));

    // The shop's X offers what is chosen: no, or the notice closed. Its A is done, and the loadout's B goes back.
    ASSERT_TRUE(AppWalk::WaitFor(app, "shop.dulo"));
    ASSERT_TRUE(TapUntil(PadKey::X, "ModalDialog.dulo"));
    EXPECT_FALSE(app.IsFocused("noBtn") || app.IsFocused("yesBtn") || app.IsFocused("okBtn")) << app.DescribeScreens();
    Tap(PadKey::B);
    if (app.IsActive("ModalDialog.dulo"))
        Tap(PadKey::A);
    ASSERT_TRUE(app.RunUntil([&] { return !app.IsActive("ModalDialog.dulo"); }, 60)) << app.DescribeScreens();
    ASSERT_TRUE(TapUntil(PadKey::A, "ModalDialog.dulo"));
    AnswerYes();
    ASSERT_TRUE(AppWalk::WaitFor(app, "loadout.dulo", 120));
    Tap(PadKey::B);
    ASSERT_TRUE(app.RunUntil([&] { return !app.IsActive("loadout.dulo"); }, 60)) << app.DescribeScreens();
    EXPECT_TRUE(app.IsActive("shop.dulo")) << app.DescribeScreens();

    // The shop's A is done, the loadout's A its button; each question is answered by the pad's A.
    for (int step = 0; step < 16 && !IsPlaying(); ++step)
    {
        if (app.IsActive("ModalDialog.dulo"))
            AnswerYes();
        else if (app.IsActive("loadout.dulo") || app.IsActive("shop.dulo"))
            Tap(PadKey::A);
        app.RunUntil([&] { return IsPlaying() || app.IsActive("ModalDialog.dulo"); }, 60);
    }
    ASSERT_TRUE(app.RunUntil([&] { return app.App().GetState() == AppState::Playing; })) << app.DescribeScreens();

    // The level's opening: Start asks whether to skip it, and yes does; then Start pauses.
    app.ForgetShown();
    for (int tap = 0; tap < 16 && !app.IsActive("PauseDialog.dulo"); ++tap)
    {
        if (app.IsActive("SkipMovieDialog.dulo"))
            AnswerYes();
        else
            Tap(PadKey::Start);
        app.RunUntil([&] { return app.IsActive("PauseDialog.dulo") || app.IsActive("SkipMovieDialog.dulo"); }, 30);
    }
    ASSERT_TRUE(app.IsActive("PauseDialog.dulo")) << "Start pauses; " << app.DescribeScreens();
    EXPECT_EQ(std::ranges::count(app.Shown(), "SkipMovieDialog.dulo"), 1) << "Start asks once, and yes skips";

    // Settings from the pause menu: the music lowered, then cancelled and the change discarded.
    ASSERT_TRUE(Choose("helpOptionsBtn", PadKey::DpadDown, "HelpOptionsDialog.dulo"));
    ASSERT_TRUE(Choose("settingsBtn", PadKey::DpadDown, "SettingsDialog.dulo"));
    Tap(PadKey::DpadLeft);
    Tap(PadKey::B);
    ASSERT_TRUE(AppWalk::WaitFor(app, "ModalDialog.dulo", 60));
    AnswerYes();
    ASSERT_TRUE(app.RunUntil([&] { return !app.IsActive("SettingsDialog.dulo"); }, 60)) << app.DescribeScreens();
    ResumeFromTheHelp();

    // The level: each of the pad's controls, and the keyboard's, reach the player.
    ExpectBothDevicesPlay();

    // A first start's settings accepted from the pad with no change store the keyboard's keys.
    ASSERT_TRUE(TapUntil(PadKey::Start, "PauseDialog.dulo"));
    ASSERT_TRUE(Choose("helpOptionsBtn", PadKey::DpadDown, "HelpOptionsDialog.dulo"));
    ASSERT_TRUE(Choose("settingsBtn", PadKey::DpadDown, "SettingsDialog.dulo"));
    Tap(PadKey::A);
    ASSERT_TRUE(app.RunUntil([&] { return !app.IsActive("SettingsDialog.dulo"); }, 60)) << app.DescribeScreens();
    EXPECT_EQ(StoredSettings().bindings, Input::KeyboardDefaultBindings());
    ResumeFromTheHelp();
    ExpectBothDevicesPlay();

    // The map: Back opens it, the triggers zoom, the stick moves it and B closes it.
    ASSERT_TRUE(TapUntil(PadKey::Back, "MapDialog.dulo"));
    const MapRenderer& map = app.UI().GetGameScreen()->GetMapDialog().GetRenderer();
    const float zoom = map.GetZoom();
    pad->Hold(PadKey::RightTrigger, true);
    EXPECT_TRUE(Await([&] { return map.GetZoom() != zoom; })) << "the trigger zooms";
    pad->Hold(PadKey::RightTrigger, false);
    const float zoomedIn = map.GetZoom();
    pad->Hold(PadKey::LeftTrigger, true);
    EXPECT_TRUE(Await([&] { return map.GetZoom() != zoomedIn; })) << "the other trigger zooms back";
    pad->Hold(PadKey::LeftTrigger, false);
    const Vect2 centre = map.GetViewCentre();
    pad->Stick(1.0f, 0.0f);
    EXPECT_TRUE(Await([&] { return map.GetViewCentre().x != centre.x; })) << "the stick moves the map";
    pad->Stick(0.0f, 0.0f);
    Tap(PadKey::B);
    ASSERT_TRUE(app.RunUntil([&] { return IsPlaying(); }, 120)) << "B closes the map; " << app.DescribeScreens();

    // Texts show the keyboard's keys again once the pad is out.
    Unplug();
    EXPECT_EQ(screens->GetLabelGlyphSource(), &app.App().GetInput().GetKeyboardController());
    EXPECT_EQ(screens->GetButtonGlyphSource(), nullptr);

    // The next start, with no pad at first: the keyboard plays with its keys, then the pad with its own.
    pad.reset();
    app.Restart();
    Listen();
    EXPECT_EQ(KeyboardBindings(app), Input::KeyboardDefaultBindings());
    ASSERT_TRUE(AppWalk::ReachTheTitle(app));
    ASSERT_TRUE(AppWalk::OpenTheMainMenu(app));
    ASSERT_TRUE(AppWalk::OpenTheLevelSelect(app));
    ASSERT_TRUE(AppWalk::ChooseTheLevel(app));
    ASSERT_TRUE(AppWalk::PassTheShopAndLoadout(app));
    ASSERT_TRUE(app.RunUntil([&] { return IsPlaying(); })) << app.DescribeScreens();
    ExpectTheKeyboardPlays();
    PlugIn();
    ExpectBothDevicesPlay();
}

} // namespace
