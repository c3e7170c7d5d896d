#include "screens/frontend/AboutDialog.h"
#include "screens/frontend/PromotedGamesScreen.h"
#include "screens/frontend/SandboxPostGameScreen.h"
#include "screens/frontend/TitleScreen.h"
#include "screens/frontend/extras/ExtrasStage.h"
#include "screens/frontend/extras/StandInBrowser.h"
#include "screens/frontend/flow/FlowStage.h"
#include "session/LevelEndRecord.h"
#include "sim/core/LevelStartParams.h"

#include <gtest/gtest.h>

namespace
{

using Input::EventKind;
using Input::KeyId;
using Platform::PadKey;
using Strings = std::vector<std::string>;

struct AboutTest : testing::Test
{
    AboutTest() { stage.Activate(dialog); }

    ExtrasStage stage;
    StandInBrowser browser{stage.files.Root() / "bin"};
    AboutDialog dialog{*stage.host};
};

TEST_F(AboutTest, EachLinkOpensItsAddressOncePerPressAndTheDialogStays)
{
    EXPECT_TRUE(FrontEndStage::IsFocused(dialog, "creditsBtn"));
    EXPECT_EQ(MismatchFromReference(stage.Draw(), kReferences, "about"), "");
    Strings expected;
    for (const char* address : {AboutDialog::kWebsiteAddress, AboutDialog::kNewsAddress, AboutDialog::kCommunityAddress,
                                AboutDialog::kForumsAddress})
    {
        stage.TapKey(KeyId::Down);
        stage.TapKey(KeyId::Enter);
        expected.push_back(address);
        EXPECT_EQ(browser.WaitForAddresses(expected.size()), expected);
        stage.Update();
        EXPECT_TRUE(dialog.IsScreenActive());
    }
    stage.TapKey(KeyId::Enter);
    expected.push_back(AboutDialog::kForumsAddress);
    EXPECT_EQ(browser.WaitForAddresses(expected.size()), expected);
    EXPECT_TRUE(FrontEndStage::IsFocused(dialog, "forumsBtn"));
}

TEST_F(AboutTest, EscapeClosesWithTheCloseButtonsClick)
{
    stage.TakeSounds();
    stage.TapKey(KeyId::Escape);
    stage.Update();
    EXPECT_FALSE(dialog.IsScreenActive());
    EXPECT_EQ(stage.TakeSounds(), Strings{"tovak/GUI/buttonclick_back"});
}

TEST_F(AboutTest, TheCreditsPlayOverTheDialogWithoutTheNotice)
{
    stage.TapKey(KeyId::Enter);
    stage.Update();
    EXPECT_TRUE(dialog.GetCredits().IsScreenActive());
    EXPECT_TRUE(dialog.IsScreenActive());
    EXPECT_FALSE(dialog.GetCredits().IsOfferingNotice());
    EXPECT_EQ(dialog.GetCredits().GetState(), CreditsScreen::State::FirstMovie);
}

TEST(PromotedGames, ThePadsBOrEscapeClosesItWithoutASound)
{
    ExtrasStage stage;
    PromotedGamesScreen screen{*stage.host};
    stage.Activate(screen);
    EXPECT_EQ(MismatchFromReference(stage.Draw(), kReferences, "promoted"), "");
    for (const auto& close :
         {std::function([&] { stage.TapPad(PadKey::B); }), std::function([&] { stage.TapKey(KeyId::Escape); })})
    {
        stage.Activate(screen);
        stage.TakeSounds();
        stage.Pad(EventKind::PadPress, PadKey::A);
        stage.TapKey(KeyId::Enter);
        stage.Update();
        EXPECT_TRUE(screen.IsScreenActive());
        close();
        stage.Update();
        EXPECT_FALSE(screen.IsScreenActive());
        EXPECT_EQ(stage.TakeSounds(), Strings{});
    }
}

TEST(SandboxPostGame, ASandboxLevelsEndShowsItsResultsWhoseButtonLeadsToTheTitle)
{
    FlowStage flow;
    sLevelStartParams params;
    params.kind = GameKind::Sandbox;
    flow.Host().ShowPostGameScreen(params, {.endCode = 1});
    flow.Run(0.1f);
    const auto* results = dynamic_cast<const SandboxPostGameScreen*>(flow.Host().GetPostGameScreen());
    ASSERT_TRUE(results);
    EXPECT_TRUE(results->IsScreenActive());
    EXPECT_TRUE(FrontEndStage::IsFocused(*results, "BTN_quit"));
    EXPECT_EQ(MismatchFromReference(flow.stage.Draw(), kReferences, "sandbox_results"), "");

    flow.stage.TapKey(KeyId::Enter);
    flow.Run(0.1f);
    EXPECT_FALSE(results->IsScreenActive());
    ASSERT_TRUE(flow.Host().GetTitleScreen());
    EXPECT_TRUE(flow.Host().GetTitleScreen()->IsScreenActive());
    EXPECT_TRUE(flow.Host().GetTitleScreen()->IsReturnedFromPlay());
}

} // namespace
