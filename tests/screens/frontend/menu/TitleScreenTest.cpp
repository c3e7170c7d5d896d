#include "screens/frontend/TitleScreen.h"
#include "screens/frontend/menu/MenuStage.h"
#include "support/gpu/ReferenceImage.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"

#include <gtest/gtest.h>

namespace
{

using Input::KeyId;

constexpr float kStep = 0.25f;

Vect2 BirdsAt(const TitleScreen& title)
{
    return FrontEndStage::Find(title, "birds").GetAbsolutePosition();
}

void Advance(MenuStage& stage, float seconds)
{
    for (float left = seconds; left > 0.0f; left -= kStep)
        stage.stage.Update(std::min(left, kStep));
}

TEST(TitleScreen, BirdsHoldForEightSecondsThenFlyToTheirEndAndStartAgain)
{
    MenuStage stage;
    const Vect2 start = BirdsAt(stage.Title());
    const Vect2 end = FrontEndStage::Find(stage.Title(), "birdsEnd").GetAbsolutePosition();
    stage.ShowTitle(); // And one frame.

    Advance(stage, 8.0f - FrontEndStage::kFrameTime);
    EXPECT_NEAR(BirdsAt(stage.Title()).x, start.x, 1e-4f);
    Advance(stage, 0.5f);
    EXPECT_GT(BirdsAt(stage.Title()).x, start.x + 0.01f);
    Advance(stage, 11.5f);
    EXPECT_NEAR(BirdsAt(stage.Title()).x, end.x, 1e-4f);
    EXPECT_NEAR(BirdsAt(stage.Title()).y, end.y, 1e-4f);
    Advance(stage, 1.0f);
    EXPECT_NEAR(BirdsAt(stage.Title()).x, start.x, 1e-4f);
}

TEST(TitleScreen, FogDriftsAcrossInAMinuteAndTheFirstLayerStartsHalfWay)
{
    MenuStage stage;
    const UI::WidgetInstance& fog = FrontEndStage::Find(stage.Title(), "fog");
    const UI::WidgetInstance& fog2 = FrontEndStage::Find(stage.Title(), "fog2");
    const float width2 = fog2.GetSize().x;
    stage.ShowTitle();
    EXPECT_NEAR(fog.GetAbsolutePosition().x, 0.5f, 0.01f);
    EXPECT_NEAR(fog2.GetAbsolutePosition().x, -width2 / 2.0f, 0.01f);
    Advance(stage, 30.0f);
    EXPECT_NEAR(fog2.GetAbsolutePosition().x, 0.5f, 0.01f);
}

TEST(TitleScreen, ContinueOpensTheMenuOnceForTheClickingPlayer)
{
    MenuStage stage;
    stage.ShowTitle();
    EXPECT_TRUE(FrontEndStage::IsFocused(stage.Title(), "start.continueBtn"));
    auto& button = dynamic_cast<UI::DuloButton&>(FrontEndStage::Find(stage.Title(), "start.continueBtn"));
    const Input::sInputEvent click{.kind = Input::EventKind::PadRelease, .user = 2, .slot = 1, .key = 1};
    stage.stage.log.Clear();
    button.Click(click);
    button.Click(click);
    stage.Pump();

    EXPECT_EQ(stage.stage.log.Count("Activating form 'MainMenuScreen.dulo'"), 1) << stage.stage.log.Text();
    EXPECT_TRUE(stage.IsActive(stage.Menu()));
    EXPECT_EQ(stage.Menu().GetController(), 1);
    EXPECT_EQ(stage.app.activeUser, 2);
    EXPECT_FALSE(FrontEndStage::Find(stage.Title(), "start").IsVisible());
    EXPECT_FALSE(FrontEndStage::Find(stage.Title(), "logo").IsVisible());
}

TEST(TitleScreen, ComingBackFromPlayOpensTheMenuWithoutThePrompt)
{
    MenuStage stage;
    stage.stage.TapPad(Platform::PadKey::A); // The host's controller becomes the pad.
    stage.ShowTitle(true);
    EXPECT_TRUE(stage.IsActive(stage.Menu()));
    EXPECT_EQ(stage.Menu().GetController(), 0);
    EXPECT_FALSE(FrontEndStage::Find(stage.Title(), "start").IsVisible());
    EXPECT_FALSE(FrontEndStage::Find(stage.Title(), "autosave").IsVisible());
}

TEST(TitleScreen, BackgroundIsTheCurrentWorldsOrTheTitlesOwn)
{
    MenuStage stage;
    stage.ShowTitle();
    auto& bg = dynamic_cast<UI::DuloImage&>(FrontEndStage::Find(stage.Title(), "bg"));
    EXPECT_EQ(bg.GetImage(), "tovak_bg_w1"_hash);
    EXPECT_FALSE(bg.HasLoadedTextures());

    ProfileSaveData saveData = ReadSaveData();
    saveData.lastCampaign = ("default"_hash).value;
    saveData.lastWorld = 0;
    stage.profiles->SetSaveData(0, saveData, false);
    stage.ShowTitle();
    EXPECT_EQ(bg.GetImage(), cHashedString(stage.campaigns->FindWorldWithTag("default"_hash, 0)->menuBackground));
    EXPECT_TRUE(bg.HasLoadedTextures());

    saveData.lastWorld = 7;
    stage.profiles->SetSaveData(0, saveData, false);
    stage.app.bus.Post(sMessage(MessageType::LoadFinished, 0, 0));
    stage.Pump();
    EXPECT_EQ(bg.GetImage(), "tovak_bg_w1"_hash);
    EXPECT_FALSE(bg.HasLoadedTextures());
}

TEST(TitleScreen, LooksAsDrawn)
{
    MenuStage stage;
    stage.ShowTitle();
    Advance(stage, 10.0f);
    EXPECT_EQ(MismatchFromReference(stage.stage.Draw(), "screens/frontend/menu", "title_prompt"), "");
    stage.Tap(KeyId::Enter);
    EXPECT_EQ(MismatchFromReference(stage.stage.Draw(), "screens/frontend/menu", "main_menu"), "");
}

} // namespace
