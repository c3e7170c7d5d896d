#include "screens/frontend/HowToPlayScreen.h"
#include "screens/frontend/extras/ExtrasStage.h"
#include "support/screens/VirtualPad.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace
{

using Input::EventKind;
using Input::KeyId;
using Platform::PadKey;

constexpr std::uint32_t kKillsPage = 2;

LocString Text(std::uint32_t id)
{
    return LocString::LocStringByHash(cHashedString(id));
}

struct HowToPlayTest : testing::Test
{
    HowToPlayTest() { Open(); }

    void Open()
    {
        stage.host->GetManager().ActivateForm(screen.GetScreenId());
        stage.Update();
    }

    UI::WidgetInstance& Row(std::int32_t index) const
    {
        const auto& list = dynamic_cast<UI::DuloScrollList&>(FrontEndStage::Find(screen, "scrollList"));
        return *list.GetItems().at(std::size_t(index));
    }
    const UI::DuloLabel& RowText(std::int32_t index) const
    {
        return dynamic_cast<const UI::DuloLabel&>(*Row(index).GetChildren()->at(1));
    }
    bool IsHighlighted(std::int32_t index) const
    {
        const bool marked = Row(index).GetChildren()->at(0)->IsVisible();
        const bool white = RowText(index).GetTextColour() == Colour32{255, 255, 255, 255};
        EXPECT_EQ(marked, white) << index;
        return marked && white;
    }
    std::int32_t Selected() const
    {
        return dynamic_cast<UI::DuloScrollList&>(FrontEndStage::Find(screen, "scrollList")).GetSelection(-1);
    }
    LocString Shown(const char* label) const
    {
        return dynamic_cast<const UI::DuloLabel&>(FrontEndStage::Find(screen, label)).GetText();
    }
    cHashedString Picture() const
    {
        return dynamic_cast<const UI::DuloImage&>(FrontEndStage::Find(screen, "helpImg")).GetImage();
    }
    void Down(int times)
    {
        for (int step = 0; step < times; ++step)
            stage.TapKey(KeyId::Down);
    }

    ExtrasStage stage;
    HowToPlayScreen screen{*stage.host};
};

TEST_F(HowToPlayTest, OpeningListsTheNinePagesAndShowsTheFirstForTheKeyboard)
{
    const auto& list = dynamic_cast<UI::DuloScrollList&>(FrontEndStage::Find(screen, "scrollList"));
    ASSERT_EQ(list.GetItemCount(), 9);
    for (std::int32_t row = 0; row < 9; ++row)
        EXPECT_EQ(RowText(row).GetText(), Text(HowToPlayScreen::kPadPages[std::size_t(row)].titleId)) << row;
    EXPECT_EQ(Selected(), 0);
    EXPECT_TRUE(FrontEndStage::IsFocused(screen, "scrollList"));
    EXPECT_TRUE(IsHighlighted(0));
    EXPECT_FALSE(IsHighlighted(1));
    EXPECT_EQ(Shown("headerTxt"), Text(0xD7800FBD));
    EXPECT_EQ(Shown("bodyTxt"), Text(0x54B6A5B1));
    EXPECT_EQ(Picture(), "howtoplay/movement.tex"_hash);
    EXPECT_EQ(MismatchFromReference(stage.Draw(), kReferences, "howtoplay"), "");
}

TEST_F(HowToPlayTest, MovingDownTheListShowsEachPageWithItsOwnHeader)
{
    Down(4);
    EXPECT_EQ(Selected(), 4);
    EXPECT_FALSE(IsHighlighted(3));
    EXPECT_EQ(RowText(3).GetTextColour(), (Colour32{127, 127, 127, 255}));
    EXPECT_TRUE(IsHighlighted(4));
    EXPECT_EQ(Shown("headerTxt"), Text(0xB7A540AF));
    EXPECT_NE(Shown("headerTxt"), RowText(4).GetText());
    EXPECT_EQ(Shown("bodyTxt"), Text(0xAECFB13F));
    EXPECT_EQ(MismatchFromReference(stage.Draw(), kReferences, "howtoplay_aiming"), "");
    Down(1);
    EXPECT_EQ(Shown("headerTxt"), Text(0x70D3DD8D));
    EXPECT_EQ(Picture(), "howtoplay/lobbing.tex"_hash);
    EXPECT_EQ(MismatchFromReference(stage.Draw(), kReferences, "howtoplay_lobbing"), "");
}

TEST_F(HowToPlayTest, DownFromTheLastRowReachesBackAndUpReturnsToTheLastRow)
{
    Down(8);
    stage.TakeSounds();
    stage.Key(EventKind::KeyPress, KeyId::Down);
    EXPECT_TRUE(FrontEndStage::IsFocused(screen, "backBtn"));
    EXPECT_FALSE(IsHighlighted(8));
    EXPECT_EQ(stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/navigate"});
    EXPECT_EQ(MismatchFromReference(stage.Draw(), kReferences, "howtoplay_back"), "");

    stage.Pad(EventKind::PadPress, PadKey::DpadUp);
    EXPECT_TRUE(FrontEndStage::IsFocused(screen, "scrollList"));
    EXPECT_EQ(Selected(), 8);
    EXPECT_TRUE(IsHighlighted(8));
    EXPECT_EQ(stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/navigate"});
}

TEST_F(HowToPlayTest, EscapeOrBackspaceClosesFromAnyRowWithTheBackClick)
{
    for (const auto& [key, rows] : {std::pair{KeyId::Escape, 0}, std::pair{KeyId::Backspace, 6}})
    {
        Down(rows);
        stage.TakeSounds();
        stage.TapKey(key);
        stage.Update();
        EXPECT_FALSE(screen.IsScreenActive());
        EXPECT_EQ(stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/buttonclick_back"});
        Open();
        EXPECT_EQ(Selected(), 0);
    }
}

TEST_F(HowToPlayTest, OnBackThePadsAIsSwallowedAndItsBCloses)
{
    Down(8);
    stage.TapKey(KeyId::Down);
    stage.TapPad(PadKey::A);
    stage.Update();
    EXPECT_TRUE(screen.IsScreenActive());
    EXPECT_TRUE(FrontEndStage::IsFocused(screen, "backBtn"));
    stage.TapPad(PadKey::B);
    stage.Update();
    EXPECT_FALSE(screen.IsScreenActive());
}

TEST(HowToPlay, UnpluggingTheLastPadSwitchesThePageToTheKeyboardVariant)
{
    ExtrasStage stage;
    VirtualPad pad(stage.input, stage.app.bus);
    ASSERT_TRUE(pad.IsConnected()) << SDL_GetError();
    // The application hands the connection to the screens that listen and to the host.
    stage.app.bus.Dispatch();
    stage.host->OnMessage(sMessage(MessageType::ControllersChanged));

    HowToPlayScreen screen{*stage.host};
    stage.host->GetManager().ActivateForm(screen.GetScreenId());
    stage.Update();
    stage.TapKey(KeyId::Down);
    stage.TapKey(KeyId::Down);
    const auto& image = dynamic_cast<const UI::DuloImage&>(FrontEndStage::Find(screen, "helpImg"));
    const auto& body = dynamic_cast<const UI::DuloLabel&>(FrontEndStage::Find(screen, "bodyTxt"));
    EXPECT_EQ(image.GetImage(), "howtoplay/kills.tex"_hash);
    EXPECT_EQ(body.GetText(), Text(0x63E56F9B));
    EXPECT_EQ(MismatchFromReference(stage.Draw(), kReferences, "howtoplay_kills"), "") << "the pad's buttons";

    ASSERT_TRUE(pad.Unplug());
    EXPECT_EQ(image.GetImage(), "howtoplay/kills.tex"_hash);
    stage.app.bus.Dispatch();
    stage.host->OnMessage(sMessage(MessageType::ControllersChanged));
    EXPECT_EQ(image.GetImage(), "howtoplay/kills_pc.tex"_hash);
    EXPECT_EQ(body.GetText(), Text(0x67361177));
    EXPECT_EQ(dynamic_cast<UI::DuloScrollList&>(FrontEndStage::Find(screen, "scrollList")).GetSelection(-1),
              std::int32_t(kKillsPage));
    EXPECT_EQ(MismatchFromReference(stage.Draw(), kReferences, "howtoplay_kills_pc"), "");

    // Closed, it listens no more.
    stage.host->GetManager().DeactivateForm(screen.GetScreenId());
    stage.Update();
    stage.app.bus.Post(sMessage(MessageType::ControllersChanged));
    stage.app.bus.Dispatch();
}

} // namespace
