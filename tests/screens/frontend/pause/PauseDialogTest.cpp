#include "screens/frontend/PauseDialog.h"
#include "profile/content/CommentaryManager.h"
#include "screens/frontend/ModalDialog.h"
#include "screens/frontend/pause/MenuStage.h"
#include "ui/ScreenManager.h"
#include "util/Message.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace
{

using Input::KeyId;

constexpr const char* kNoCommentary =
    "Commentary = { Categories = { { id = 'design', icon = 'commentary_design.tex' } } }";
constexpr const char* kOneCommentary =
    "Commentary = { Categories = { { id = 'design', icon = 'commentary_design.tex' } },"
    "               Commentaries = { { id = 'one', category = 'design', level = 'foundry', desc = 'One.' } } }";

class PauseDialogTest : public testing::Test
{
protected:
    explicit PauseDialogTest(const char* catalogue = kOneCommentary)
    {
        ReadCatalogue(catalogue);
        pause.emplace(*menu.stage.host, nullptr);
        for (const char* button : kMovedButtons)
            laidOut.push_back(Y(button));
        // What the screens that it owns play as they are built.
        menu.stage.TakeSounds();
    }

    void ReadCatalogue(const char* text)
    {
        commentary.reset();
        menu.stage.files.Write("commentary.lua", text);
        commentary.emplace();
    }
    float Y(const char* path) const { return FrontEndStage::Find(*pause, path).GetAbsolutePosition().y; }
    bool Shown(const char* path) const { return FrontEndStage::Find(*pause, path).IsVisible(); }
    void Post(MessageType type)
    {
        menu.app.bus.Post(sMessage(type));
        menu.app.bus.Dispatch();
    }
    /// The question that the pause menu opened last: the screen on top.
    bool QuestionOpen() { return menu.stage.host->GetManager().GetActiveScreens().size() > 1; }

    static constexpr const char* kMovedButtons[] = {"restartCheckpointBtn", "restartBtn", "quitBtn"};

    MenuStage menu;
    std::optional<CommentaryManager> commentary;
    std::optional<PauseDialog> pause;
    std::vector<float> laidOut;
};

struct PauseWithoutCommentary : PauseDialogTest
{
    PauseWithoutCommentary() : PauseDialogTest(kNoCommentary) {}
};

TEST_F(PauseWithoutCommentary, TheButtonsBelowMoveUpUntilAPackageBringsCommentary)
{
    menu.Open(*pause);
    EXPECT_FALSE(Shown("commentaryBtn"));
    const float step = FrontEndStage::Find(*pause, "commentaryBtn").GetSize().y;
    for (std::size_t i = 0; i < laidOut.size(); ++i)
        EXPECT_NEAR(Y(kMovedButtons[i]), laidOut[i] + step, 1e-5f) << kMovedButtons[i];

    ReadCatalogue(kOneCommentary);
    Post(MessageType::ContentAdded);
    EXPECT_TRUE(Shown("commentaryBtn"));
    for (std::size_t i = 0; i < laidOut.size(); ++i)
        EXPECT_NEAR(Y(kMovedButtons[i]), laidOut[i], 1e-5f) << kMovedButtons[i];
}

TEST_F(PauseDialogTest, WithCommentaryEveryButtonKeepsItsPlace)
{
    menu.Open(*pause);
    EXPECT_TRUE(Shown("commentaryBtn"));
    for (std::size_t i = 0; i < laidOut.size(); ++i)
        EXPECT_NEAR(Y(kMovedButtons[i]), laidOut[i], 1e-5f) << kMovedButtons[i];
    EXPECT_EQ(menu.Reference("pause_menu"), "");
}

TEST_F(PauseDialogTest, EscapeClosesTheMenuWithTheResumeClick)
{
    menu.Open(*pause);
    EXPECT_EQ(menu.stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/pause_open"});
    EXPECT_TRUE(FrontEndStage::IsFocused(*pause, "resumeBtn"));
    menu.Release(KeyId::Escape);
    EXPECT_FALSE(pause->IsScreenActive());
    EXPECT_EQ(menu.stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/buttonclick_back"});
}

TEST_F(PauseDialogTest, TheAchievementsNoticeKeepsTheCancelKeysAndBFromTheMenu)
{
    using Platform::PadKey;
    const std::pair<std::function<void()>, std::function<void()>> devices[] = {
        {[&] { menu.stage.TapKey(KeyId::Escape); }, [&] { menu.stage.TapKey(KeyId::Enter); }},
        {[&] { menu.stage.TapKey(KeyId::Backspace); }, [&] { menu.stage.TapKey(KeyId::Enter); }},
        {[&] { menu.stage.TapPad(PadKey::B); }, [&] { menu.stage.TapPad(PadKey::A); }},
    };
    menu.Open(*pause);
    for (const auto& [cancel, ok] : devices)
    {
        menu.Click(*pause, "achievementsBtn");
        ASSERT_TRUE(menu.stage.host->IsModalDialogOpen());
        cancel();
        menu.stage.Update();
        EXPECT_TRUE(menu.stage.host->IsModalDialogOpen());
        EXPECT_TRUE(pause->IsScreenActive());
        ok();
        menu.stage.Update();
        EXPECT_FALSE(menu.stage.host->IsModalDialogOpen());
        EXPECT_TRUE(pause->IsScreenActive());
    }
}

TEST_F(PauseDialogTest, NoClosesOnlyTheQuestionOfEitherRestart)
{
    for (const char* button : {"restartBtn", "restartCheckpointBtn", "quitBtn"})
    {
        menu.Open(*pause);
        menu.Click(*pause, button);
        ASSERT_TRUE(QuestionOpen()) << button;
        // Opened by the pointer, the question focuses its default, No.
        menu.stage.TapKey(KeyId::Enter);
        menu.stage.Update();
        EXPECT_FALSE(QuestionOpen()) << button;
        EXPECT_TRUE(pause->IsScreenActive()) << button;
    }
    EXPECT_TRUE(menu.app.asked.empty());
}

TEST_F(PauseDialogTest, QuitAndYesEndTheLevelWhilePlayingOrLoading)
{
    for (const AppState state : {AppState::Playing, AppState::LoadingLevel, AppState::FrontEnd})
    {
        menu.app.state = state;
        menu.app.asked.clear();
        menu.Open(*pause);
        menu.Click(*pause, "quitBtn");
        const UI::Screen* question = menu.stage.host->GetManager().GetActiveScreens().back();
        ASSERT_NE(question, pause->GetScreen());
        menu.stage.Key(Input::EventKind::KeyPress, KeyId::Left);
        menu.stage.Key(Input::EventKind::KeyRelease, KeyId::Left);
        menu.stage.TapKey(KeyId::Enter);
        menu.stage.Update();
        EXPECT_FALSE(pause->IsScreenActive());
        EXPECT_EQ(menu.app.activeUser, 0);
        const bool ends = state != AppState::FrontEnd;
        EXPECT_EQ(menu.app.asked, ends ? std::vector{TestAppFlow::Asked::EndLevel} : std::vector<TestAppFlow::Asked>{});
    }
}

} // namespace
