#include "screens/campaign/results/ResultsStage.h"
#include "screens/frontend/ModalDialog.h"
#include "support/gpu/ReferenceImage.h"
#include "support/screens/VirtualPad.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "util/Message.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Platform::PadKey;

/// The buttons' bar at the bottom of the results.
constexpr int kBarTop = 600;
constexpr int kBarHeight = 70;

/// Each button and the pad button that presses it.
struct sPadButton
{
    const char* button;
    const wchar_t* glyph;
};
constexpr sPadButton kPadButtons[] = {
    {"quitBtn", L"|B "}, {"levelSelectBtn", L"|X "}, {"leaderboardsBtn", L"|Y "}, {"nextBtn", L"|A "}};

/// The results of L1 with a pad plugged in, as a player with a pad alone meets them.
struct ResultsPad : testing::Test
{
    ResultsPad()
    {
        FrontEndStage::LoadGlyphFonts();
        stage.menu.stage.host->OnMessage(sMessage(MessageType::ControllersChanged));
        stage.menu.app.bus.Dispatch();
        stage.Make(ResultsStage::Params(), ResultsStage::Record(2450, ResultsStage::ExampleResult()));
        stage.Open();
    }
    FrontEndStage& Stage() { return stage.menu.stage; }
    std::wstring Caption(const char* path) const
    {
        return static_cast<UI::DuloButton&>(FrontEndStage::Find(*stage.screen, path)).GetText().c_str();
    }
    /// The captions as the keyboard shows them: the pad's without their glyphs.
    std::vector<std::wstring> Captions() const
    {
        std::vector<std::wstring> captions;
        for (const sPadButton& each : kPadButtons)
            captions.push_back(Caption(each.button));
        return captions;
    }
    void UntilCounted()
    {
        for (int frame = 0; frame < 60 * 12 && stage.screen->GetStage() != 10; ++frame)
            Stage().Update();
        ASSERT_EQ(stage.screen->GetStage(), 10u);
    }

    ResultsStage stage;
    VirtualPad pad{stage.menu.stage.input, stage.menu.app.bus};
};

TEST_F(ResultsPad, EachButtonLeadsWithItsPadButtonAndTheKeyboardsCaptionsHaveNone)
{
    ASSERT_TRUE(pad.IsConnected()) << SDL_GetError();
    Stage().Update();
    const std::vector<std::wstring> counting = Captions();
    UntilCounted();
    const std::vector<std::wstring> counted = Captions();
    EXPECT_EQ(MismatchFromReference(Stage().Draw().Cut(0, kBarTop, 1280, kBarHeight), "screens/campaign/results",
                                    "results_pad"),
              "");

    ASSERT_TRUE(pad.Unplug());
    Stage().Update();
    const std::vector<std::wstring> keyboard = Captions();
    for (std::size_t n = 0; n < std::size(kPadButtons); ++n)
    {
        SCOPED_TRACE(kPadButtons[n].button);
        EXPECT_EQ(counted[n], kPadButtons[n].glyph + keyboard[n]);
        EXPECT_EQ(keyboard[n].find(L'|'), std::wstring::npos);
        EXPECT_EQ(counting[n].rfind(kPadButtons[n].glyph, 0), 0u);
    }
    EXPECT_NE(counting[3], counted[3]) << "skip, then the next level";
}

TEST_F(ResultsPad, BAsksTheQuestionOfGoingBackToTheTitle)
{
    ASSERT_TRUE(pad.IsConnected()) << SDL_GetError();
    UntilCounted();
    Stage().TapPad(PadKey::B);
    Stage().Update();
    ModalDialog& question = stage.screen->GetQuitDialog();
    ASSERT_TRUE(question.IsScreenActive());
    const auto text = [&](const char* path) {
        return static_cast<UI::DuloLabel&>(FrontEndStage::Find(question, path)).GetText().ToUtf8();
    };
    EXPECT_EQ(text("headerTxt"), "Back to the Title");
    EXPECT_EQ(text("bodyTxt").find("Leave this level"), std::string::npos) << "the level is over";
    EXPECT_NE(text("bodyTxt").find("finished level"), std::string::npos) << text("bodyTxt");
}

} // namespace
