#include "screens/frontend/FrontEndStage.h"
#include "screens/frontend/ModalDialog.h"

#include <gtest/gtest.h>

namespace
{

using Input::EventKind;
using Input::KeyId;
using Platform::PadKey;

constexpr KeyId kLetterW{26};

/// A screen at the top that takes every event and keeps its key codes.
class KeyRecorder final : public UI::Form
{
public:
    explicit KeyRecorder(UI::cScreenManager& manager) : UI::Form(manager)
    {
        LoadScreen("SkipMovieDialog.dulo");
        manager.ActivateForm(GetScreenId());
    }

    bool OnRawInput(const Input::sInputEvent& event) override
    {
        keys.push_back(event.key);
        return true;
    }

    std::vector<std::uint32_t> keys;
};

struct UIHostTest : testing::Test
{
    UIHostTest()
    {
        Input::ControlBindings bindings = stage.input->GetKeyboardController().GetBindings();
        bindings[Input::GameControl::Up] = {Input::BindingSource::Keyboard, 'W'};
        stage.input->SetKeyboardBindings(bindings);
        stage.Update();
    }

    FrontEndStage stage;
    KeyRecorder recorder{stage.host->GetManager()};
};

TEST_F(UIHostTest, AKeyBoundToAMenuControlReachesTheScreensAsThatControlsKey)
{
    stage.Key(EventKind::KeyPress, kLetterW);
    stage.Key(EventKind::KeyPress, KeyId(5)); // B, bound to nothing the menus use.
    stage.Pad(EventKind::PadPress, PadKey::Y);
    EXPECT_EQ(recorder.keys, (std::vector<std::uint32_t>{std::uint32_t(KeyId::Up), 5, std::uint32_t(PadKey::Y)}));
}

TEST_F(UIHostTest, WithRemappingOffKeysArriveAsTheyAre)
{
    stage.host->SetKeyRemapping(false);
    stage.Key(EventKind::KeyPress, kLetterW);
    EXPECT_EQ(recorder.keys, std::vector<std::uint32_t>{std::uint32_t(kLetterW)});
}

TEST_F(UIHostTest, TheLastEventsControllerDrivesTheDialogsShownAfterIt)
{
    EXPECT_EQ(stage.host->GetCurrentController(), 0);
    stage.Key(EventKind::KeyPress, kLetterW);
    EXPECT_EQ(stage.host->GetCurrentController(), std::int32_t(Input::kKeyboardSlot));
    stage.Pad(EventKind::PadPress, PadKey::A);
    EXPECT_EQ(stage.host->GetCurrentController(), 0);
}

TEST_F(UIHostTest, TheGlobalScreensAreMadeOnce)
{
    stage.host->MakeGlobalScreens();
    const ModalDialog* dialog = stage.host->GetModalDialog();
    ASSERT_NE(dialog, nullptr);
    stage.host->MakeGlobalScreens();
    EXPECT_EQ(stage.host->GetModalDialog(), dialog);
    EXPECT_FALSE(stage.host->IsModalDialogOpen());
}

TEST_F(UIHostTest, ItsLayoutsAreAllInTheGame)
{
    for (const char* layout : cUIHost::kPreloadedLayouts)
    {
        UI::Form form(stage.host->GetManager());
        EXPECT_NE(form.LoadScreen(layout), nullptr) << layout;
    }
    EXPECT_EQ(stage.log.Count("definition not found"), 0) << stage.log.Text();
}

} // namespace
