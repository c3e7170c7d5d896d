#include "input/InputThread.h"
#include "input/KeyIds.h"
#include "platform/window/Window.h"
#include "support/Corruption.h"
#include "support/Printers.h"
#include "support/Process.h"
#include "support/TestFiles.h"
#include "util/AppMessageBus.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/Math.h"

#include <SDL.h>
#include <atomic>
#include <gtest/gtest.h>

namespace
{

using namespace Input;
using Platform::KeyCode;

class Devices : public testing::Test
{
protected:
    sControllerState Read() { return input->ReadController(0); }

    TestFiles files;
    AppMessageBus bus;
    std::optional<cInputThreadPC> input{std::in_place, bus};
};

TEST_F(Devices, ATapBetweenTwoTicksCountsForOneAndIsPostedInOrder)
{
    std::vector<EventKind> kinds;
    bus.AddListener([&](const sMessage& message) {
        if (message.type == MessageType::InputEvent)
            kinds.push_back(message.GetPayload<sInputEvent>().kind);
    });
    input->OnKey(KeyCode::Space, true, false);
    input->OnKey(KeyCode::Space, false, false);

    EXPECT_EQ(Read().buttons, ButtonBit(GameControl::Jump));
    EXPECT_EQ(Read().buttons, 0);
    bus.Dispatch();
    EXPECT_EQ(kinds, (std::vector{EventKind::KeyPress, EventKind::KeyRelease}));
}

TEST_F(Devices, LettersAndArrowsMakeOneStickUntilTheWindowLosesFocus)
{
    input->OnKey(KeyCode('A'), true, false);
    input->OnKey(KeyCode::Left, true, false);
    input->OnKey(KeyCode::Down, true, false);
    const sControllerState state = Read();
    EXPECT_EQ(state.leftLevel, 3);
    EXPECT_FLOAT_EQ(state.leftAngle, 1.25f * Math::kPi);

    input->OnFocus(false);
    EXPECT_EQ(Read().leftLevel, 0);
}

TEST_F(Devices, RealKeysAndMouseButtonsReachTheRecord)
{
    const VirtualDisplay display;
    std::string error;
    const Platform::Desktop desktop;
    const auto window = Platform::Window::Create("Input test", {.mode = {1280, 720}}, error);
    ASSERT_TRUE(window) << error;
    window->Show();
    ASSERT_EQ(Process({"xdotool", "search", "--sync", "--onlyvisible", "--name", "Input test", "windowfocus", "--sync"})
                  .Wait(),
              0);
    Platform::PumpEvents(*input);
    ASSERT_EQ(Process({"xdotool", "mousemove", "960", "180", "keydown", "d", "keydown", "e", "mousedown", "3"}).Wait(),
              0);

    ASSERT_TRUE(Eventually([&] {
        Platform::PumpEvents(*input);
        const sControllerState state = Read();
        return state.IsDown(GameControl::Use) && state.axes[kLeftX] == 1.0f && state.HasFlag(PointerFlag::ButtonB);
    }));
    EXPECT_EQ(Read().PointerX(), 960);
    EXPECT_EQ(Read().pointerOffset, (Vect2{0.5f, 0.5f}));
}

TEST_F(Devices, PadsArePluggedInMergedRumbledAndPulledOut)
{
    std::array<std::atomic<Uint16>, 2> motors{};
    int changes = 0;
    bus.AddListener([&](const sMessage& message) { changes += message.type == MessageType::ControllersChanged; });
    std::vector<int> devices;
    for (std::atomic<Uint16>& motor : motors)
    {
        SDL_VirtualJoystickDesc description{SDL_VIRTUAL_JOYSTICK_DESC_VERSION, SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                            SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX};
        description.userdata = &motor;
        description.Rumble = [](void* target, Uint16 speed, Uint16) {
            *static_cast<std::atomic<Uint16>*>(target) = speed;
            return 0;
        };
        devices.push_back(SDL_JoystickAttachVirtualEx(&description));
        ASSERT_GE(devices.back(), 0) << SDL_GetError();
    }
    SDL_Joystick* pad = SDL_JoystickOpen(devices.front());
    // Pads are looked for now and then: wait until both have been found, not only the first.
    ASSERT_TRUE(Eventually([&] {
        bus.Dispatch();
        return changes == 2;
    }));
    EXPECT_FALSE(input->IsKeyboardOnly());

    input->OnKey(KeyCode::Shift, true, false);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -20000);
    ASSERT_TRUE(Eventually([&] { return Read().IsDown(GameControl::Jump) && Read().leftLevel == 2; }));
    EXPECT_TRUE(Read().IsDown(GameControl::Run));
    EXPECT_FLOAT_EQ(Read().leftAngle, Math::kPi / 2);
    EXPECT_FALSE(input->GetCurrentController().IsKeyboardAndMouse());
    EXPECT_EQ(&input->GetUserController(), &input->GetController(0));

    // The player's bindings are the keyboard's, whichever device was used last: the pad keeps its own.
    input->SetKeyboardBindings({});
    EXPECT_TRUE(Read().IsDown(GameControl::Jump));
    EXPECT_EQ(input->GetKeyboardController().GetBindings(), ControlBindings{});
    input->ResetKeyboardBindings();

    // Both pads are the one player's, whichever slot each has.
    sRumble rumble{.duration = 0.1f, .looping = true};
    rumble.envelope.AddKey(0.0f, 1.0f);
    input->AddRumble(rumble, 1);
    EXPECT_TRUE(Eventually([&] { return motors[0] == SDL_MAX_UINT16 && motors[1] == SDL_MAX_UINT16; }));
    input->StopAllRumble();
    EXPECT_TRUE(Eventually([&] { return motors[0] == 0 && motors[1] == 0; }));

    SDL_JoystickClose(pad);
    for (auto device = devices.rbegin(); device != devices.rend(); ++device)
        SDL_JoystickDetachVirtual(*device); // The later devices move down as an earlier one goes.
    ASSERT_TRUE(Eventually([&] { return input->IsKeyboardOnly(); }));
    EXPECT_FALSE(Read().IsDown(GameControl::Jump));
    EXPECT_TRUE(input->GetUserController().IsKeyboardAndMouse());
    input.reset();
}

TEST(Rumble, TheStrongestPlaysAndAnIdIsReplaced)
{
    sRumble fading{.duration = 2.0f};
    fading.envelope.keys = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    sRumble hum{.duration = 0.5f, .looping = true};
    hum.envelope.AddKey(0.0f, 0.25f);

    RumbleStack stack;
    stack.Add(fading, 1);
    stack.Add(hum, 2);
    for (const float expected : {1.0f, 0.5f, 0.25f, 0.25f})
        EXPECT_EQ(stack.Advance(1.0f), expected);
    stack.Add({}, 2);
    EXPECT_EQ(stack.Advance(1.0f), 0.0f);
}

TEST(Bindings, SurviveTheirFileAndNameTheirGlyphs)
{
    KeyboardInputController keyboard;
    ControlBindings edited = keyboard.GetBindings();
    edited[GameControl::Jump] = {BindingSource::Keyboard, int(KeyCode::F1 + 14)};
    BinaryWriter writer;
    edited.Serialize(writer);

    ExpectSurvivesCorruption(writer.Bytes(), [&](auto bytes) {
        BinaryReader reader(bytes);
        ControlBindings stored;
        const bool loaded = stored.Deserialize(reader);
        EXPECT_TRUE(!std::ranges::equal(bytes, writer.Bytes()) || stored == edited);
        keyboard.SetBindings(stored);
        sControllerState state;
        keyboard.MergeInto(state);
        return loaded;
    });

    keyboard.SetBindings(edited);
    std::wstring glyphs;
    keyboard.AppendButtonGlyphs(GameControl::Jump, glyphs);
    keyboard.AppendAxisGlyphs(kLeftX, glyphs);
    EXPECT_EQ(glyphs, (std::wstring{kFirstGlyph + 54, kFirstGlyph + 7, kFirstGlyph + 4}));
}

TEST_F(Devices, TheMergedStateShowsWhatIsHeldAndForgetsNothing)
{
    input->OnKey(KeyCode::Space, true, false);
    input->OnKey(KeyCode::Space, false, false);
    input->OnKey(KeyCode::Up, true, false);
    EXPECT_EQ(input->GetMergedState().buttons, ButtonBit(GameControl::Jump));
    EXPECT_EQ(input->GetMergedState().leftLevel, 3);
    EXPECT_EQ(Read().buttons, ButtonBit(GameControl::Jump));
    EXPECT_EQ(input->GetMergedState().buttons, 0);
}

TEST_F(Devices, AnEventNamesTheControlThatItsDeviceBindsItsKeyTo)
{
    const auto event = [](EventKind kind, std::uint32_t slot, std::uint32_t key) {
        return sInputEvent{.kind = kind, .user = 0, .slot = slot, .key = key};
    };
    const std::uint32_t space = 3;
    const std::uint32_t letterQ = 20;
    EXPECT_EQ(input->GetControlForInputEvent(event(EventKind::KeyPress, kKeyboardSlot, space)), GameControl::Jump);
    EXPECT_EQ(input->GetControlForInputEvent(event(EventKind::PadPress, 0, std::uint32_t(Platform::PadKey::Start))),
              GameControl::Pause);
    EXPECT_EQ(input->GetControlForInputEvent(event(EventKind::PadPress, 9, 1)), GameControl::None);
    EXPECT_EQ(input->GetControlForInputEvent(event(EventKind::PointerPress, kKeyboardSlot, 1)), GameControl::None);

    ControlBindings bindings;
    input->SetKeyboardBindings(bindings);
    EXPECT_EQ(input->GetControlForInputEvent(event(EventKind::KeyRelease, kKeyboardSlot, letterQ)), GameControl::None);
    bindings[GameControl::Jump] = {BindingSource::Keyboard, 'Q'};
    input->SetKeyboardBindings(bindings);
    EXPECT_EQ(input->GetControlForInputEvent(event(EventKind::KeyPress, kKeyboardSlot, letterQ)), GameControl::Jump);
}

TEST(InputEvents, NavigationAndReleasePredicatesCoverPadAndKeyboardAlike)
{
    using Platform::PadKey;
    const auto pad = [](EventKind kind, PadKey key) { return sInputEvent{.kind = kind, .key = std::uint32_t(key)}; };
    const auto keyboard = [](EventKind kind, KeyId key) {
        return sInputEvent{.kind = kind, .key = std::uint32_t(key)};
    };
    EXPECT_TRUE(IsNavigateUp(pad(EventKind::PadRepeat, PadKey::StickUp)));
    EXPECT_TRUE(IsNavigateUp(keyboard(EventKind::KeyRelease, KeyId::Up)));
    EXPECT_TRUE(IsNavigateDown(pad(EventKind::PadPress, PadKey::DpadDown)));
    EXPECT_TRUE(IsNavigateLeft(pad(EventKind::PadPress, PadKey::StickLeft)));
    EXPECT_TRUE(IsNavigateRight(keyboard(EventKind::KeyPress, KeyId::Right)));
    EXPECT_FALSE(IsNavigateRight(keyboard(EventKind::PointerPress, KeyId::Right)));
    EXPECT_FALSE(IsNavigateUp(pad(EventKind::PadPress, PadKey::DpadDown)));

    EXPECT_TRUE(IsAcceptReleased(pad(EventKind::PadRelease, PadKey::Start)));
    EXPECT_TRUE(IsAcceptReleased(keyboard(EventKind::KeyRelease, KeyId::Enter)));
    EXPECT_FALSE(IsAcceptReleased(keyboard(EventKind::KeyPress, KeyId::Enter)));
    EXPECT_TRUE(IsCancelReleased(keyboard(EventKind::KeyRelease, KeyId::Backspace)));
    EXPECT_TRUE(IsCancelReleased(pad(EventKind::PadRelease, PadKey::B)));
    EXPECT_FALSE(IsCancelReleased(pad(EventKind::PadRepeat, PadKey::Back)));
    EXPECT_TRUE(IsRepeatEvent(keyboard(EventKind::KeyRepeat, KeyId::Escape)));
    EXPECT_TRUE(IsReleaseEvent(keyboard(EventKind::PointerRelease, KeyId::None)));
}

} // namespace

TEST(KeyIds, TheKeysThatScreensNameHaveTheirIdsBothWays)
{
    using Platform::KeyCode;
    const std::pair<KeyCode, int> named[] = {
        {KeyCode::Enter, 1},      {KeyCode::Escape, 2},  {KeyCode::Space, 3},        {KeyCode::A, 4},
        {KeyCode::A + 25, 29},    {KeyCode::Digit0, 30}, {KeyCode::F1, 40},          {KeyCode::F1 + 14, 54},
        {KeyCode::Backspace, 55}, {KeyCode::Tab, 62},    {KeyCode::PrintScreen, 80}, {KeyCode::PageUp, 81},
        {KeyCode::PageDown, 82},  {KeyCode::Up, 87},     {KeyCode::Left, 88},        {KeyCode::Right, 89},
        {KeyCode::Down, 90},
    };
    for (const auto& [key, id] : named)
    {
        EXPECT_EQ(KeyIdFromVirtualKey(key), KeyId(id)) << id;
        EXPECT_EQ(VirtualKeyFromKeyId(KeyId(id)), key) << id;
    }
    for (int id = 1; id < 108; ++id)
    {
        const KeyCode key = VirtualKeyFromKeyId(KeyId(id));
        EXPECT_TRUE(key == KeyCode::None || KeyIdFromVirtualKey(key) == KeyId(id)) << "two ids share the key of " << id;
    }
}
