#include "screens/frontend/AboutDialog.h"
#include "screens/frontend/PromotedGamesScreen.h"
#include "screens/frontend/SandboxPostGameScreen.h"
#include "screens/frontend/TitleScreen.h"
#include "screens/frontend/extras/ExtrasStage.h"
#include "screens/frontend/extras/StandInBrowser.h"
#include "screens/frontend/flow/FlowStage.h"
#include "session/LevelEndRecord.h"
#include "sim/core/LevelStartParams.h"
#include "support/Process.h"
#include "util/LogSystem.h"

#include <gtest/gtest.h>

#include <mutex>

namespace
{

using Input::EventKind;
using Input::KeyId;
using Platform::PadKey;
using Strings = std::vector<std::string>;
using Desktop = StandInBrowser::Desktop;

/// The lines of the game's channel, which the opener's answer may bring from another thread.
class ThreadedLog : private db::Logger
{
public:
    ThreadedLog() { db::LogSystem::AddLogger(LogChannel::Game, *this); }
    ~ThreadedLog() override { db::LogSystem::RemoveLogger(*this); }
    ThreadedLog(const ThreadedLog&) = delete;
    ThreadedLog& operator=(const ThreadedLog&) = delete;

    int Count(std::string_view text) const
    {
        const std::scoped_lock lock(mutex);
        return int(std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
    }

private:
    void Write(const db::sLogLine& line) override
    {
        const std::scoped_lock lock(mutex);
        lines.emplace_back(line.text);
    }

    mutable std::mutex mutex;
    Strings lines;
};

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

TEST(AboutLinks, WhereNoBrowserCanBeOpenedEachPressSaysSoInOneLine)
{
    for (const Desktop desktop : {Desktop::HasNoBrowser, Desktop::HasNoOpener})
    {
        SCOPED_TRACE(int(desktop));
        ExtrasStage stage;
        StandInBrowser browser{stage.files.Root() / "bin", desktop};
        AboutDialog dialog{*stage.host};
        ThreadedLog log;
        stage.Activate(dialog);
        stage.TapKey(KeyId::Down);
        for (int press = 1; press <= 2; ++press)
        {
            stage.TapKey(KeyId::Enter);
            EXPECT_TRUE(Eventually([&] { return log.Count(AboutDialog::kWebsiteAddress) >= press; }));
        }
        stage.Update();
        EXPECT_EQ(log.Count(AboutDialog::kWebsiteAddress), 2);
        EXPECT_EQ(log.Count("no browser can be opened"), 2);
        EXPECT_TRUE(dialog.IsScreenActive());
        EXPECT_TRUE(FrontEndStage::IsFocused(dialog, "websiteBtn"));
    }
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

TEST(PromotedGames, AClickOnBackClosesIt)
{
    ExtrasStage stage;
    PromotedGamesScreen screen{*stage.host};
    stage.Activate(screen);
    const Vect2 at = FrontEndStage::Find(screen, "backBtn").GetAbsolutePosition();
    for (const EventKind kind : {EventKind::PointerMove, EventKind::PointerPress, EventKind::PointerRelease})
        stage.Pointer(kind, at);
    stage.Update();
    EXPECT_FALSE(screen.IsScreenActive());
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
