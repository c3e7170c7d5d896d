#include "screens/frontend/SkipMovieDialog.h"
#include "screens/frontend/FrontEndStage.h"

#include <gtest/gtest.h>

namespace
{

using Input::EventKind;
using Input::KeyId;
using Platform::PadKey;

constexpr KeyId kLetterQ{20};
constexpr KeyId kF5{44};

struct SkipMovieDialogTest : testing::Test
{
    SkipMovieDialogTest()
    {
        dialog.SetAnswerCallback([this](std::int32_t answer) { answers.push_back(answer); });
        stage.Update();
    }

    /// What the owner does while a movie plays: it offers the dialog every event that no screen above took.
    void Offer(EventKind kind, std::uint32_t key, std::uint32_t slot = Input::kKeyboardSlot)
    {
        const Input::sInputEvent event{.kind = kind, .user = 0, .slot = slot, .key = key};
        if (dialog.IsScreenActive())
            stage.Send(event);
        else
            EXPECT_TRUE(dialog.OfferInput(event));
    }
    void Offer(EventKind kind, KeyId key) { Offer(kind, std::uint32_t(key)); }
    void Tap(KeyId key)
    {
        Offer(EventKind::KeyPress, key);
        Offer(EventKind::KeyRelease, key);
    }

    bool IsVisible(const char* path) const { return FrontEndStage::Find(dialog, path).IsVisible(); }

    FrontEndStage stage;
    SkipMovieDialog dialog{*stage.host, true};
    std::vector<std::int32_t> answers;
};

TEST_F(SkipMovieDialogTest, EscapeOpensTheQuestionWhichItsOwnReleaseLeavesOpen)
{
    Tap(KeyId::Escape);
    stage.Update();
    EXPECT_TRUE(dialog.IsScreenActive());
    EXPECT_TRUE(IsVisible("modal"));
    EXPECT_FALSE(IsVisible("skipTxt"));
    EXPECT_TRUE(FrontEndStage::IsFocused(dialog, "modal.yesBtn"));
    EXPECT_EQ(answers, std::vector<std::int32_t>{SkipMovieDialog::kQuestionOpened});
    EXPECT_EQ(stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/dialog_open"});

    Tap(KeyId::Escape);
    stage.Update();
    EXPECT_FALSE(dialog.IsScreenActive());
    EXPECT_EQ(answers, (std::vector<std::int32_t>{SkipMovieDialog::kQuestionOpened, SkipMovieDialog::kContinue}));
    EXPECT_EQ(stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/buttonclick_back"});
}

TEST_F(SkipMovieDialogTest, YesSkipsOnceAndNoContinues)
{
    for (const auto& [key, answer] :
         {std::pair{KeyId::Left, SkipMovieDialog::kSkip}, std::pair{KeyId::Right, SkipMovieDialog::kContinue}})
    {
        answers.clear();
        Offer(EventKind::PointerPress, 1);
        stage.Update();
        Offer(EventKind::KeyPress, key); // The screen moves the focus along the buttons.
        Tap(KeyId::Enter);
        stage.Update();
        EXPECT_FALSE(dialog.IsScreenActive());
        EXPECT_EQ(answers, (std::vector<std::int32_t>{SkipMovieDialog::kQuestionOpened, answer}));
    }
}

TEST_F(SkipMovieDialogTest, OnThePadAAnswersYesAndBNo)
{
    for (const auto& [key, answer] :
         {std::pair{PadKey::A, SkipMovieDialog::kSkip}, std::pair{PadKey::B, SkipMovieDialog::kContinue}})
    {
        answers.clear();
        Offer(EventKind::KeyPress, KeyId::Escape);
        stage.Update();
        Offer(EventKind::PadPress, std::uint32_t(key), 0);
        Offer(EventKind::PadRelease, std::uint32_t(key), 0);
        if (key == PadKey::B) // The first B only moves the focus to No.
        {
            Offer(EventKind::PadPress, std::uint32_t(key), 0);
            Offer(EventKind::PadRelease, std::uint32_t(key), 0);
        }
        stage.Update();
        EXPECT_FALSE(dialog.IsScreenActive());
        EXPECT_EQ(answers, (std::vector<std::int32_t>{SkipMovieDialog::kQuestionOpened, answer}));
    }
}

TEST_F(SkipMovieDialogTest, ALetterShowsTheHintForTwoSecondsAndPausesNothing)
{
    Tap(kLetterQ);
    stage.Update(1.0f);
    EXPECT_TRUE(dialog.IsScreenActive());
    EXPECT_TRUE(IsVisible("skipTxt"));
    EXPECT_FALSE(IsVisible("modal"));
    stage.Update(1.5f);
    stage.Update();
    EXPECT_FALSE(dialog.IsScreenActive());
    EXPECT_FALSE(IsVisible("skipTxt"));
    EXPECT_TRUE(answers.empty());
}

TEST_F(SkipMovieDialogTest, TheStartButtonOpensTheQuestionWhileTheHintShows)
{
    Offer(EventKind::PadPress, std::uint32_t(PadKey::A), 0);
    EXPECT_TRUE(IsVisible("skipTxt"));
    Offer(EventKind::PadPress, std::uint32_t(PadKey::Start), 0);
    EXPECT_TRUE(IsVisible("modal"));
    EXPECT_FALSE(IsVisible("skipTxt"));
    EXPECT_EQ(answers, std::vector<std::int32_t>{SkipMovieDialog::kQuestionOpened});
}

TEST_F(SkipMovieDialogTest, FunctionKeysAndPadSticksAreSwallowedWithoutAWord)
{
    Tap(kF5);
    Offer(EventKind::PadPress, std::uint32_t(PadKey::StickUp), 0);
    Offer(EventKind::KeyRelease, kLetterQ);
    stage.Update();
    EXPECT_FALSE(dialog.IsScreenActive());
    EXPECT_TRUE(answers.empty());
}

TEST_F(SkipMovieDialogTest, WithoutHintsOnlySkipInputsOpenIt)
{
    SkipMovieDialog quiet(*stage.host, false);
    EXPECT_TRUE(quiet.OfferInput({.kind = EventKind::KeyPress, .slot = Input::kKeyboardSlot, .key = 20}));
    stage.Update();
    EXPECT_FALSE(quiet.IsScreenActive());
}

TEST_F(SkipMovieDialogTest, DrawsTheQuestionOrTheHintAlone)
{
    Tap(kLetterQ);
    stage.Update();
    const Picture hint = stage.Draw();
    EXPECT_EQ(hint.Mismatch(640, 360, {0, 0, 0}), "") << "no board behind the hint";
    Offer(EventKind::KeyPress, KeyId::Escape);
    stage.Update();
    const Picture question = stage.Draw();
    EXPECT_EQ(question.Mismatch(420, 300, {29, 23, 18}, 8), "");
}

} // namespace
