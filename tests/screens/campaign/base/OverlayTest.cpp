#include "screens/campaign/GameScreenOverlay.h"
#include "screens/frontend/FrontEndStage.h"
#include "sim/output/GameEvents.h"
#include "sim/output/UIEvents.h"
#include "support/screens/TestAppFlow.h"
#include "ui/toolkit/UITestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using Input::EventKind;
using Input::KeyId;

struct OverlayTest : testing::Test
{
    OverlayTest()
    {
        InstallLayout(stage.files, "backdrop.dulo",
                      R"(image{ name = "white", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "hud/letterbox.tex" })");
        manager.ActivateForm(overlay.GetScreenId());
        stage.Update(0.0f);
    }

    UI::WidgetInstance& Find(const char* path) const { return FrontEndStage::Find(overlay, path); }
    std::uint8_t Alpha(const char* path) const { return Find(path).GetColour().a; }

    void Slide(bool in, float seconds)
    {
        Sim::cLetterBoxEvent event;
        event.activate = in;
        event.timeToTake = seconds;
        overlay.OnExternalEvent(event);
    }

    void Label(Sim::UILabelKind kind, float duration, float fade = 0.0f, const char* text = "A title")
    {
        Sim::cUILabelEvent event;
        event.kind = kind;
        event.duration = duration;
        event.fadeTime = fade;
        event.text = LocString::FromText(text);
        overlay.OnExternalEvent(event);
    }

    void Error(std::int32_t kind, const char* text)
    {
        Sim::cSimErrorEvent event;
        event.kind = kind;
        event.text = text;
        overlay.OnExternalEvent(event);
    }

    FrontEndStage stage;
    TestAppFlow flow;
    UI::cScreenManager& manager = stage.host->GetManager();
    GameScreenOverlay overlay{manager};
};

TEST_F(OverlayTest, TheLetterboxSlidesInEasedOutAndASlideOutOfNoLengthHidesAtTheNextUpdate)
{
    Slide(true, 1.0f);
    std::vector<int> alphas;
    std::vector<float> topCentres;
    for (int frame = 0; frame < 5; ++frame)
    {
        stage.Update(0.25f);
        alphas.push_back(Alpha("LetterBoxTop"));
        topCentres.push_back(Find("LetterBoxTop").GetPosition().y);
    }
    EXPECT_EQ(alphas, (std::vector<int>{0, 111, 191, 239, 255}));
    EXPECT_EQ(Alpha("LetterBoxBottom"), 255);
    EXPECT_NEAR(topCentres[1], 1.00625f, 1e-5f) << "at 0.4375 of the way in";
    EXPECT_NEAR(Find("LetterBoxTop").GetPosition().y, 0.95f, 1e-5f);
    EXPECT_NEAR(Find("LetterBoxBottom").GetPosition().y, 0.05f, 1e-5f);

    Slide(false, 0.0f);
    EXPECT_TRUE(Find("LetterBoxTop").IsVisible());
    stage.Update(0.25f);
    EXPECT_FALSE(Find("LetterBoxTop").IsVisible());
    EXPECT_FALSE(Find("LetterBoxBottom").IsVisible());
}

TEST_F(OverlayTest, TheLetterboxAtHalfWayPlacesBothBarsByTheirHeight)
{
    Slide(true, 1.0f);
    stage.Update(0.25f);
    stage.Update(0.25f);
    EXPECT_NEAR(Find("LetterBoxTop").GetPosition().y, 1.00625f, 1e-5f);
    EXPECT_NEAR(Find("LetterBoxBottom").GetPosition().y, -0.00625f, 1e-5f);
}

TEST_F(OverlayTest, TheLetterboxFullyInCoversTheTopAndBottomTenthOfTheScreen)
{
    UI::Form backdrop(manager);
    backdrop.LoadScreen("backdrop.dulo");
    manager.DeactivateAll();
    stage.Update();
    manager.ActivateForm(backdrop.GetScreenId());
    manager.ActivateForm(overlay.GetScreenId());
    stage.Update();
    overlay.ShowLetterbox();
    stage.Update();
    const Picture picture = stage.Draw();

    for (const int row : {0, 71, 648, 719})
        EXPECT_EQ(picture.Mismatch(640, row, {0, 0, 0, 255}), "") << row;
    for (const int row : {72, 647})
        EXPECT_NE(picture.At(640, row), (Colour32{0, 0, 0, 255})) << row;
}

TEST_F(OverlayTest, ATitleFadesInHoldsAndFadesOutReportingItsEndOnce)
{
    Label(Sim::UILabelKind::Title, 2.0f, 1.0f);
    HudTitles& titles = overlay.GetTitles();
    std::vector<float> alphas;
    std::vector<bool> running;
    for (int step = 0; step < 9; ++step)
    {
        running.push_back(HudTitles::Update(0.5f, titles));
        alphas.push_back(float(Alpha("titleGrp")) / 255.0f);
    }
    EXPECT_NEAR(alphas[0], 0.5f, 0.01f);
    for (int step = 1; step <= 5; ++step)
        EXPECT_FLOAT_EQ(alphas[step], 1.0f) << "at " << 0.5f * float(step + 1) << " s";
    EXPECT_NEAR(alphas[6], 0.5f, 0.01f);
    EXPECT_EQ(running, (std::vector<bool>{true, true, true, true, true, true, true, false, true}));
    EXPECT_FALSE(Find("titleGrp").IsVisible());
}

TEST_F(OverlayTest, ATitleOfNoLengthHidesAtTheNextUpdate)
{
    Label(Sim::UILabelKind::Title, 0.0f, 0.0f);
    EXPECT_TRUE(Find("titleGrp").IsVisible());
    stage.Update();
    EXPECT_FALSE(Find("titleGrp").IsVisible());
    Label(Sim::UILabelKind::Title, -1.0f, 0.25f);
    EXPECT_FALSE(HudTitles::Update(0.01f, overlay.GetTitles())) << "2 x fade + hold of -0.5";
    EXPECT_FALSE(Find("titleGrp").IsVisible());
}

TEST_F(OverlayTest, AShortTipSlidesInATenthAndWithoutAPictureShowsThePlainBack)
{
    Label(Sim::UILabelKind::Tip, 0.5f, 0.0f, "A tip");
    const HudTip& tip = overlay.GetTip();
    EXPECT_TRUE(Find("tip").IsVisible());
    EXPECT_FALSE(Find("tip.tipImg").IsVisible());
    EXPECT_EQ(tip.backImg.Get()->GetImage(), "noimage"_hash);
    EXPECT_FLOAT_EQ(tip.slide.position.keys[1].time, 0.2f) << "a tip counts as lasting 1 s at least";
    EXPECT_EQ(stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/tip_in"});
    for (int frame = 0; frame < 10; ++frame)
        stage.Update(0.05f);
    EXPECT_EQ(stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/tip_out"}) << "once, a tenth in";
    stage.Update(0.05f);
    EXPECT_FALSE(Find("tip").IsVisible());

    Label(Sim::UILabelKind::Tip, 0.005f, 0.0f, "Too short");
    EXPECT_FALSE(Find("tip").IsVisible());
    Label(Sim::UILabelKind::HideTips, 0.0f);
    Label(Sim::UILabelKind::Tip, 5.0f, 0.0f, "Tips are off");
    EXPECT_FALSE(Find("tip").IsVisible());
    Label(Sim::UILabelKind::ShowTips, 0.0f);
    Label(Sim::UILabelKind::Tip, 5.0f, 0.0f, "Tips are on");
    EXPECT_TRUE(Find("tip").IsVisible());
}

TEST_F(OverlayTest, ErrorsCollectInTheBoxWhichOnlyEscapeOrStartReleasesDismiss)
{
    Error(1, "first error. ");
    Error(1, "second error.");
    EXPECT_TRUE(Find("simErr").IsVisible());
    EXPECT_EQ(std::wstring(overlay.GetErrorText().c_str()), L"first error. second error.");

    stage.Key(EventKind::KeyRelease, KeyId::Enter);
    EXPECT_TRUE(Find("simErr").IsVisible());
    stage.Key(EventKind::KeyRelease, KeyId::Escape);
    EXPECT_FALSE(Find("simErr").IsVisible());

    Error(1, "again");
    stage.Pad(EventKind::PadRelease, Platform::PadKey::Start);
    EXPECT_FALSE(Find("simErr").IsVisible());
}

TEST_F(OverlayTest, AnErrorThatWouldOverflowTheBoxStartsItAgain)
{
    const std::string line(400, 'x');
    for (int error = 0; error < 8; ++error)
        Error(1, line.c_str());
    const std::wstring text = overlay.GetErrorText().c_str();
    EXPECT_LT(text.size(), 8 * line.size());
    EXPECT_EQ(text.size() % line.size(), 0u);
}

TEST_F(OverlayTest, TheCaptionHidesWithoutACaptionAndTheColouredTitleTintsIt)
{
    Sim::cUILabelEvent tint;
    tint.kind = Sim::UILabelKind::ColouredTitle;
    tint.colour = {10, 20, 30, 255};
    overlay.OnExternalEvent(tint);
    EXPECT_EQ(overlay.GetCaption().Get()->GetTextColour(), (Colour32{10, 20, 30, 255}));
    stage.Update();
    EXPECT_FALSE(Find("captionTxt").IsVisible()) << "no sound system, no caption";
    manager.DeactivateForm(overlay.GetScreenId());
    manager.ActivateForm(overlay.GetScreenId());
    EXPECT_EQ(overlay.GetCaption().Get()->GetTextColour(), UI::kOpaqueWhite);
}

TEST_F(OverlayTest, ResetHidesTheLetterboxTipAndTitle)
{
    overlay.ShowLetterbox();
    Label(Sim::UILabelKind::Tip, 5.0f, 0.0f, "A tip");
    Label(Sim::UILabelKind::Title, 2.0f, 1.0f);
    overlay.Reset();
    for (const char* path : {"LetterBoxTop", "LetterBoxBottom", "tip", "titleGrp"})
        EXPECT_FALSE(Find(path).IsVisible()) << path;
}

} // namespace
