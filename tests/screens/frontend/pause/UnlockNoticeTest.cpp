#include "input/ControllerState.h"
#include "input/KeyboardInputController.h"
#include "input/PadInputController.h"
#include "profile/UnlocksManager.h"
#include "screens/frontend/UnlockAcquiredScreen.h"
#include "screens/frontend/pause/MenuStage.h"
#include "sound/FenkSound.h"
#include "support/Process.h"
#include "support/gpu/ShownText.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "util/StartupOptions.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace
{

using Input::EventKind;
using Input::GameControl;
using Platform::PadKey;

class UnlockNoticeTest : public testing::Test
{
protected:
    /// The first key that the keyboard binds to the control.
    Input::KeyId KeyFor(GameControl control) const
    {
        const Input::KeyboardInputController& keyboard = menu.stage.input->GetKeyboardController();
        for (std::uint32_t key = 1; key < 160; ++key)
            if (keyboard.GetControlForKey(Input::KeyId(key)) == control)
                return Input::KeyId(key);
        ADD_FAILURE() << "no key for the control";
        return Input::KeyId(0);
    }
    void Show(bool mapHint, cHashedString band = cHashedString(),
              std::int32_t controller = std::int32_t(Input::kKeyboardSlot))
    {
        notice.Setup(LocString::FromText("Dart"), LocString::FromText("Puts out a lamp from afar."),
                     "scroll_founder.tex", band, mapHint);
        menu.Open(notice, controller);
    }
    bool Shown(const char* path) const { return FrontEndStage::Find(notice, path).IsVisible(); }
    cHashedString Band() const { return static_cast<UI::DuloImage&>(FrontEndStage::Find(notice, "band")).GetImage(); }

    MenuStage menu;
    UnlockAcquiredScreen notice{*menu.stage.host};
};

TEST_F(UnlockNoticeTest, WithTheMapHintOnlyTheMapKeyClosesTheNotice)
{
    Show(true);
    EXPECT_FALSE(Shown("acceptBtn"));
    EXPECT_TRUE(Shown("mapTxt"));
    const Input::KeyId mapKey = KeyFor(GameControl::Map);
    menu.Release(KeyFor(GameControl::Jump));
    EXPECT_TRUE(notice.IsScreenActive());
    menu.stage.Key(EventKind::KeyPress, mapKey);
    menu.stage.Update();
    EXPECT_TRUE(notice.IsScreenActive());
    menu.Release(mapKey);
    EXPECT_FALSE(notice.IsScreenActive());
}

/// Filled as the game screen fills it, from the catalogue: the map's notice has a picture like every other.
TEST_F(UnlockNoticeTest, TheMapNoticeShowsThePictureOfTheMap)
{
    const UnlocksManager catalogue;
    const UnlocksManager::sUnlock* map = catalogue.FindUnlock("map_hint"_hash);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->image, "unlock_map.tex");
    notice.Setup(map->displayName, map->displayDesc, map->image.c_str(), {}, true);
    menu.Open(notice);
    EXPECT_EQ(menu.Reference("unlock_notice_map"), "");
}

TEST_F(UnlockNoticeTest, TheMapHintNamesTheKeyOrButtonInForce)
{
    Show(true);
    const std::wstring hint = static_cast<UI::DuloLabel&>(FrontEndStage::Find(notice, "mapTxt")).GetText().c_str();
    const auto glyphOf = [](Platform::KeyCode key) {
        std::wstring glyph;
        Input::AppendKeyGlyph(Input::KeyIdFromVirtualKey(key), glyph);
        return glyph;
    };
    Input::KeyboardInputController keyboard;
    EXPECT_EQ(WithControllerGlyphs(hint, keyboard), L"Press " + glyphOf(Platform::KeyCode::Tab) + L" to open the map");
    Input::ControlBindings rebound = keyboard.GetBindings();
    rebound[GameControl::Map] = {Input::BindingSource::Keyboard, 'M'};
    keyboard.SetBindings(rebound);
    EXPECT_EQ(WithControllerGlyphs(hint, keyboard), L"Press " + glyphOf(Platform::KeyCode('M')) + L" to open the map");
    const std::wstring back{wchar_t(Input::kFirstGlyph + int(PadKey::Back))};
    EXPECT_EQ(WithControllerGlyphs(hint, Input::PadInputController()), L"Press " + back + L" to open the map");
}

/// Plugged in, the pad's buttons stand in every text, though the keyboard was used last.
TEST_F(UnlockNoticeTest, WithAPadInTheMapHintShowsThePadsBackButton)
{
    StartupOptions().noController = false;
    menu.stage.input.reset();
    menu.stage.input.emplace(menu.stage.bus);
    // As the application hands every message to the UI host.
    menu.stage.bus.AddListener([&](const sMessage& message) { menu.stage.host->OnMessage(message); });
    SDL_VirtualJoystickDesc description{SDL_VIRTUAL_JOYSTICK_DESC_VERSION, SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                        SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX};
    const int pad = SDL_JoystickAttachVirtualEx(&description);
    ASSERT_GE(pad, 0) << SDL_GetError();
    ASSERT_TRUE(Eventually([&] { return !menu.stage.input->IsKeyboardOnly(); }));
    menu.stage.bus.Dispatch();
    const UI::cScreenManager& manager = menu.stage.host->GetManager();
    EXPECT_EQ(manager.GetLabelGlyphSource(), &menu.stage.input->GetController(0));

    const UnlocksManager catalogue;
    const UnlocksManager::sUnlock* map = catalogue.FindUnlock("map_hint"_hash);
    ASSERT_TRUE(map);
    notice.Setup(map->displayName, map->displayDesc, map->image.c_str(), {}, true);
    menu.Open(notice);
    EXPECT_EQ(menu.Reference("unlock_notice_map_pad"), "");

    SDL_JoystickDetachVirtual(pad);
    ASSERT_TRUE(Eventually([&] { return menu.stage.input->IsKeyboardOnly(); }));
    menu.stage.bus.Dispatch();
    EXPECT_EQ(manager.GetLabelGlyphSource(), &menu.stage.input->GetKeyboardController());
    EXPECT_EQ(manager.GetButtonGlyphSource(), nullptr);
}

TEST_F(UnlockNoticeTest, PadBackOpensTheMapOnlyWithTheHint)
{
    Show(true, {}, 0);
    menu.stage.TapPad(PadKey::Back);
    menu.stage.Update();
    EXPECT_FALSE(notice.IsScreenActive());

    Show(false, {}, 0);
    menu.stage.TapPad(PadKey::Back);
    menu.stage.Update();
    EXPECT_TRUE(notice.IsScreenActive());
}

TEST_F(UnlockNoticeTest, TheKeyboardUserFindsAcceptFocusedAndThePadUserNothing)
{
    Show(false);
    EXPECT_TRUE(FrontEndStage::IsFocused(notice, "acceptBtn"));
    EXPECT_EQ(menu.Reference("unlock_notice"), "");
    menu.stage.TakeSounds();
    menu.stage.TapKey(KeyFor(GameControl::Jump));
    menu.stage.Update();
    EXPECT_FALSE(notice.IsScreenActive());
    EXPECT_EQ(menu.stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/buttonclick"});

    Show(false, {}, 0);
    EXPECT_TRUE(FrontEndStage::NothingFocused(notice));
}

TEST_F(UnlockNoticeTest, AnyOtherKeyFocusesAcceptWithNavigate)
{
    Show(false, {}, 0);
    menu.stage.TakeSounds();
    menu.Release(Input::KeyId::Down);
    EXPECT_TRUE(FrontEndStage::IsFocused(notice, "acceptBtn"));
    EXPECT_EQ(menu.stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/navigate"});
}

TEST_F(UnlockNoticeTest, ABandOfNoneKeepsTheLastBand)
{
    Show(false, "unlock_band_scrolls"_hash);
    EXPECT_EQ(Band(), "unlock_band_scrolls"_hash);
    menu.Release(KeyFor(GameControl::Jump));
    Show(false);
    EXPECT_EQ(Band(), "unlock_band_scrolls"_hash);
}

/// With the game's mixes: while the notice shows, the effects are silent and the music plays on; once it closes
/// nothing of its mix is left. Without sound it touches no mix.
TEST_F(UnlockNoticeTest, ItsMixIsPushedOnceAndPoppedOnceButNeverWithoutSound)
{
    FenkSound sound{Audio::Output::Null};
    sound.LoadProject("tovak.fev", 0);
    sound.LoadDefinitions();
    // After a second of frames, when any fade has ended.
    const auto volumes = [&] {
        for (int frame = 0; frame < 60; ++frame)
            sound.Update(1.0f / 60.0f, {}, {640.0f, 360.0f});
        float fx = -1.0f;
        float music = -1.0f;
        sound.GetCategoryVolume("fx", fx);
        sound.GetCategoryVolume("music", music);
        return std::pair{fx, music};
    };
    for (const bool withoutSound : {false, true})
    {
        StartupOptions().noSound = withoutSound;
        Show(false);
        EXPECT_EQ(volumes(), (std::pair{withoutSound ? 1.0f : 0.0f, 1.0f})) << withoutSound;
        menu.stage.TapKey(KeyFor(GameControl::Jump));
        menu.stage.Update();
        ASSERT_FALSE(notice.IsScreenActive());
        EXPECT_EQ(volumes(), (std::pair{1.0f, 1.0f})) << withoutSound;
    }
    StartupOptions().noSound = false;
    EXPECT_EQ(menu.stage.log.Count("Could not p"), 0);
}

} // namespace
