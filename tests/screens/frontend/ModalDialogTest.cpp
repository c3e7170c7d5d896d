#include "screens/frontend/ModalDialog.h"
#include "screens/frontend/FrontEndStage.h"

#include <gtest/gtest.h>

namespace
{

using Input::EventKind;
using Input::KeyId;
using Platform::PadKey;

constexpr std::int32_t kPad = 0;
constexpr auto kKeyboard = static_cast<std::int32_t>(Input::kKeyboardSlot);
constexpr KeyId kLetterQ{20};

struct ModalDialogTest : testing::Test
{
    /// A dialog of its own, shown as a screen shows one.
    ModalDialog& Open(std::int32_t kind, std::int32_t controller)
    {
        dialog.emplace(*stage.host, LocString::FromText("Header"), LocString::FromText("Body"), kind);
        dialog->SetCallback([this](std::int32_t result) { results.push_back(result); });
        dialog->SetController(controller);
        stage.host->GetManager().ActivateForm(dialog->GetScreenId());
        stage.Update();
        stage.TakeSounds();
        return *dialog;
    }

    bool IsVisible(const char* path) const { return FrontEndStage::Find(*dialog, path).IsVisible(); }

    FrontEndStage stage;
    std::optional<ModalDialog> dialog;
    std::vector<std::int32_t> results;
};

TEST_F(ModalDialogTest, KindsShowTheirButtonsAndFocusTheirDefaultForTheKeyboard)
{
    struct sCase
    {
        std::int32_t kind;
        std::vector<const char*> shown;
        const char* focused;
    };
    const std::vector<sCase> cases = {
        {1, {"okBtn"}, "okBtn"},
        {2, {"okBtn", "cancelBtn"}, "okBtn"},
        {3, {"okBtn", "cancelBtn"}, "cancelBtn"},
        {4, {"yesBtn", "noBtn"}, "yesBtn"},
        {5, {"yesBtn", "noBtn"}, "noBtn"},
        {6, {"busyAnim"}, nullptr},
        {7, {"abortBtn", "busyAnim"}, "abortBtn"},
        {0, {}, nullptr},
        {9, {}, nullptr},
    };
    for (const sCase& expected : cases)
    {
        SCOPED_TRACE(expected.kind);
        Open(expected.kind, kKeyboard);
        for (const char* path : {"okBtn", "cancelBtn", "yesBtn", "noBtn", "abortBtn", "busyAnim"})
            EXPECT_EQ(IsVisible(path), std::ranges::count(expected.shown, std::string_view(path)) == 1) << path;
        if (expected.focused)
            EXPECT_TRUE(FrontEndStage::IsFocused(*dialog, expected.focused));
        else
            EXPECT_TRUE(FrontEndStage::NothingFocused(*dialog));
    }
}

TEST_F(ModalDialogTest, APadDrivenDialogOpensWithoutFocus)
{
    Open(ModalDialog::kYesNo, kPad);
    EXPECT_TRUE(FrontEndStage::NothingFocused(*dialog));
}

TEST_F(ModalDialogTest, WithNothingFocusedAKeyFocusesAButtonWithNavigate)
{
    struct sCase
    {
        std::int32_t kind;
        KeyId key;
        const char* focused;
    };
    const std::vector<sCase> cases = {
        {2, KeyId::Right, "cancelBtn"}, {2, kLetterQ, "okBtn"},     {2, KeyId::Left, "okBtn"},
        {3, KeyId::Left, "okBtn"},      {3, kLetterQ, "cancelBtn"}, {4, KeyId::Right, "noBtn"},
        {5, KeyId::Left, "yesBtn"},     {5, KeyId::Down, "noBtn"},  {7, kLetterQ, "abortBtn"},
    };
    for (const sCase& expected : cases)
    {
        SCOPED_TRACE(testing::Message() << expected.kind << " " << std::uint32_t(expected.key));
        Open(expected.kind, kPad);
        stage.Key(EventKind::KeyPress, expected.key);
        EXPECT_TRUE(FrontEndStage::IsFocused(*dialog, expected.focused));
        EXPECT_EQ(stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/navigate"});
    }
}

TEST_F(ModalDialogTest, APressOfAcceptOrCancelWithNothingFocusedFocusesNothing)
{
    Open(ModalDialog::kOkCancel, kPad);
    stage.Key(EventKind::KeyPress, KeyId::Enter);
    stage.Key(EventKind::KeyPress, KeyId::Escape);
    EXPECT_TRUE(FrontEndStage::NothingFocused(*dialog));
    stage.Key(EventKind::KeyRelease, KeyId::Enter);
    EXPECT_TRUE(FrontEndStage::IsFocused(*dialog, "okBtn"));
    EXPECT_TRUE(dialog->IsScreenActive());
}

TEST_F(ModalDialogTest, EscapeClosesOnlyDialogsWithANegativeButton)
{
    Open(ModalDialog::kOk, kKeyboard);
    stage.TapKey(KeyId::Escape);
    EXPECT_TRUE(dialog->IsScreenActive());
    EXPECT_TRUE(results.empty());

    Open(ModalDialog::kOkCancel, kKeyboard);
    stage.TapKey(KeyId::Escape);
    stage.Update();
    EXPECT_FALSE(dialog->IsScreenActive());
    EXPECT_EQ(results, std::vector<std::int32_t>{0});
    EXPECT_EQ(stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/buttonclick_back"});
}

TEST_F(ModalDialogTest, AcceptOnTheFocusedAffirmativeButtonAnswersOneWithTheConfirmSound)
{
    Open(ModalDialog::kYesNo, kKeyboard);
    dialog->SetConfirmSound("dialog_ok_only"_hash);
    stage.TapKey(KeyId::Enter);
    stage.Update();
    EXPECT_EQ(results, std::vector<std::int32_t>{1});
    const std::vector<std::string> sounds = stage.TakeSounds();
    EXPECT_NE(std::ranges::find(sounds, "tovak/GUI/dialog_ok_only"), sounds.end()) << testing::PrintToString(sounds);
}

TEST_F(ModalDialogTest, APadFaceButtonFirstMovesTheFocusToItsButton)
{
    Open(ModalDialog::kYesNo, kPad);
    stage.Key(EventKind::KeyPress, kLetterQ); // Yes now has the focus.
    stage.TakeSounds();
    stage.Pad(EventKind::PadPress, PadKey::B);
    EXPECT_TRUE(FrontEndStage::IsFocused(*dialog, "noBtn"));
    EXPECT_EQ(stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/navigate"});
    EXPECT_TRUE(dialog->IsScreenActive());
}

// Opened on the device in use, so that the kind's default has the focus: A answers the affirmative button and B
// the negative one, each moving the focus there first; B answers nothing where there is no negative button.
TEST_F(ModalDialogTest, ThePadsAAndBAnswerTheirButtons)
{
    struct sCase
    {
        std::int32_t kind;
        std::vector<PadKey> taps;
        std::vector<std::int32_t> results;
    };
    const std::vector<sCase> cases = {
        {ModalDialog::kOk, {PadKey::A}, {1}},
        {ModalDialog::kOk, {PadKey::B, PadKey::B}, {}},
        {ModalDialog::kOkCancel, {PadKey::A}, {1}},
        {ModalDialog::kOkCancel, {PadKey::B, PadKey::B}, {0}},
        {ModalDialog::kYesNo, {PadKey::A}, {1}},
        {ModalDialog::kYesNoNo, {PadKey::B}, {0}},
        {ModalDialog::kYesNoNo, {PadKey::A, PadKey::A}, {1}},
    };
    for (const sCase& expected : cases)
    {
        SCOPED_TRACE(testing::Message() << expected.kind << " " << expected.taps.size());
        results.clear();
        Open(expected.kind, kKeyboard);
        for (const PadKey key : expected.taps)
            stage.TapPad(key);
        stage.Update();
        EXPECT_EQ(results, expected.results);
        EXPECT_EQ(dialog->IsScreenActive(), expected.results.empty());
    }
}

TEST_F(ModalDialogTest, TheSharedQuestionClosesWithZeroOnceItsTimeOutHasPassed)
{
    std::vector<std::int32_t> answers;
    stage.host->ShowYesNoDialog(
        LocString::FromText("Keep?"), LocString::FromText("Reverts soon."),
        [&](std::int32_t result) { answers.push_back(result); }, kKeyboard, 15.0f);
    for (int second = 0; second < 15; ++second)
        stage.Update(1.0f);
    EXPECT_TRUE(stage.host->IsModalDialogOpen());
    stage.Update(0.25f);
    stage.Update(0.25f);
    EXPECT_FALSE(stage.host->IsModalDialogOpen());
    EXPECT_EQ(answers, std::vector<std::int32_t>{0});
}

TEST_F(ModalDialogTest, EachShowingOfTheSharedDialogStartsAfresh)
{
    int firstCalls = 0;
    stage.host->ShowBusyDialog(
        LocString::FromText("Saving"), LocString::FromText("Wait."), [&](std::int32_t) { ++firstCalls; }, kKeyboard);
    ModalDialog* shared = stage.host->GetModalDialog();
    EXPECT_EQ(shared->GetKind(), ModalDialog::kBusyAbort);
    stage.host->CloseModalDialog();
    stage.Update();
    EXPECT_EQ(firstCalls, 1);

    stage.host->ShowOkDialog(LocString::FromText("Done"), LocString::FromText("Saved."), kKeyboard);
    EXPECT_EQ(stage.host->GetModalDialog(), shared);
    EXPECT_EQ(shared->GetKind(), ModalDialog::kOk);
    stage.Update();
    stage.TapKey(KeyId::Enter);
    stage.Update();
    EXPECT_FALSE(stage.host->IsModalDialogOpen());
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(shared->GetResult(), 1);
}

TEST_F(ModalDialogTest, DrawsItsBoardAndButtons)
{
    stage.host->ShowYesNoDialog(LocString::FromText("Quit"), LocString::FromText("Leave the game?"), {}, kKeyboard, 0);
    stage.Update();
    const Picture picture = stage.Draw();
    // The board's dark wood at the centre, the focused No button gold and Yes grey.
    EXPECT_EQ(picture.Mismatch(640, 300, {29, 23, 18}, 8), "");
    const Colour32 no = picture.At(int(0.59f * 1280), int(0.63f * 720) + 10);
    const Colour32 yes = picture.At(int(0.41f * 1280), int(0.63f * 720) + 10);
    EXPECT_GT(no.r, yes.r + 40) << int(no.r) << " " << int(yes.r);
}

} // namespace
