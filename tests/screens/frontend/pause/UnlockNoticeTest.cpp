#include "input/ControllerState.h"
#include "input/KeyboardInputController.h"
#include "screens/frontend/UnlockAcquiredScreen.h"
#include "screens/frontend/pause/MenuStage.h"
#include "ui/widgets/Image.h"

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

} // namespace
