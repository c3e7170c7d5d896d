#include "screens/frontend/settings/SettingsStage.h"

#include "input/InputThread.h"
#include "screens/frontend/ControlsScreen.h"
#include "util/Utf8.h"

namespace
{

using Input::BindingSource;
using Input::GameControl;
using Input::KeyId;
using Platform::KeyCode;
using Strings = std::vector<std::string>;

constexpr auto kSpace = KeyId(3);
constexpr auto kJ = KeyId(13);
constexpr auto kW = KeyId(26);
constexpr Colour32 kRed{255, 0, 0, 255};

class ControlsScreenTest : public SettingsStage
{
protected:
    ControlsScreen& Screen() const { return help->GetControls(); }

    Input::ControlBindings Live() const { return stage.input->GetKeyboardController().GetBindings(); }

    void StartWith(GameControl control, Input::sBinding binding, GameControl other = GameControl::None,
                   Input::sBinding otherBinding = {})
    {
        Input::ControlBindings bindings = Live();
        bindings[control] = binding;
        if (other != GameControl::None)
            bindings[other] = otherBinding;
        stage.input->SetKeyboardBindings(bindings);
        Start();
        Open(Screen());
    }

    /// Clicks the slot, then presses and releases the key.
    void Rebind(const char* slot, KeyId key)
    {
        Click(Screen(), (std::string("keyboardGroup.") + slot).c_str());
        stage.TakeSounds();
        stage.TapKey(key);
    }

    std::string KeyText(const char* label) const
    {
        return Util::Narrow(LabelOf(Screen(), (std::string("keyboardGroup.") + label).c_str()).GetText().c_str());
    }
    bool AcceptEnabled() const { return FrontEndStage::Find(Screen(), "acceptBtn").IsEnabled(); }
};

Input::sBinding Key(KeyCode code)
{
    return {BindingSource::Keyboard, std::int32_t(code)};
}

TEST_F(ControlsScreenTest, AKeyTakenFromAnotherControlLeavesItUnboundAndAcceptDisabled)
{
    StartWith(GameControl::Run, Key(KeyCode::Space), GameControl::Jump, Key(KeyCode('J')));
    Rebind("jumpBtn", kSpace);
    EXPECT_EQ(stage.TakeSounds(), Strings{"tovak/GUI/buttonclick"});
    const Input::ControlBindings& edited = Screen().GetEditedBindings();
    EXPECT_EQ(edited[GameControl::Jump], Key(KeyCode::Space));
    EXPECT_EQ(edited[GameControl::Run].source, BindingSource::Unbound);
    EXPECT_EQ(LabelOf(Screen(), "keyboardGroup.runTxt").GetTextColour(), kRed);
    EXPECT_EQ(LabelOf(Screen(), "keyboardGroup.runKey").GetTextColour(), kRed);
    EXPECT_EQ(KeyText("runKey"), "-");
    EXPECT_FALSE(AcceptEnabled());
    EXPECT_EQ(Live()[GameControl::Run], Key(KeyCode::Space)) << "nothing is in force before accept";
}

TEST_F(ControlsScreenTest, WhileWaitingEscapeUnbindsAndEnterOrAnArrowIsRefused)
{
    StartWith(GameControl::Jump, Key(KeyCode('J')));
    Click(Screen(), "keyboardGroup.jumpBtn");
    EXPECT_EQ(KeyText("jumpKey"), "Press a key");
    stage.TakeSounds();
    for (const KeyId refused : {KeyId::Enter, KeyId::Up})
    {
        stage.TapKey(refused);
        EXPECT_EQ(stage.TakeSounds(), Strings{"tovak/GUI/navigate_fail"});
    }
    stage.TapPad(Platform::PadKey::A);
    EXPECT_EQ(stage.TakeSounds(), Strings{"tovak/GUI/navigate_fail"});
    EXPECT_EQ(Screen().GetCaptureSlot(), 5);

    stage.TapKey(KeyId::Escape);
    EXPECT_EQ(stage.TakeSounds(), Strings{"tovak/GUI/submenu_back"});
    EXPECT_EQ(Screen().GetCaptureSlot(), ControlsScreen::kNoCapture);
    EXPECT_EQ(Screen().GetEditedBindings()[GameControl::Jump].source, BindingSource::Unbound);
    EXPECT_FALSE(AcceptEnabled());
    EXPECT_TRUE(Screen().IsScreenActive()) << "the release ended the wait, not the screen";
}

TEST_F(ControlsScreenTest, UnbindingAMoveKeepsAcceptAndLabelsShowBothKeys)
{
    StartWith(GameControl::Up, Key(KeyCode('W')));
    EXPECT_EQ(KeyText("moveUpKey"), Util::Narrow(std::wstring{wchar_t(0xE000 + 87), L' ', L'\u25C0', L'\u25B6', L' ',
                                                              wchar_t(0xE000 + int(kW))}));
    Click(Screen(), "keyboardGroup.moveUpBtn");
    stage.TapKey(KeyId::Backspace);
    EXPECT_EQ(KeyText("moveUpKey"), Util::Narrow(std::wstring{wchar_t(0xE000 + 87)}));
    EXPECT_TRUE(AcceptEnabled());
}

TEST_F(ControlsScreenTest, AcceptPutsTheKeysInForceAndStoresThem)
{
    StoreDamagedSettings();
    StartWith(GameControl::Jump, Key(KeyCode::Space));
    EXPECT_FALSE(stage.host->IsKeyRemapping());
    Rebind("jumpBtn", kJ);
    Click(Screen(), "acceptBtn");
    EXPECT_EQ(Live()[GameControl::Jump], Key(KeyCode('J')));
    stage.TapKey(kW);
    EXPECT_TRUE(Screen().IsScreenActive()) << "input waits while the settings are written";
    Settle();
    EXPECT_FALSE(Screen().IsScreenActive());
    EXPECT_TRUE(stage.host->IsKeyRemapping());
    const ProfileSettings stored = StoredSettings();
    EXPECT_EQ(stored.bindings[GameControl::Jump], Key(KeyCode('J')));
    EXPECT_EQ(stored.flags, ProfileSettings::kDefaultFlags) << "the damaged record was stored over";
}

TEST_F(ControlsScreenTest, CancelAsksOnlyAfterAChangeAndRevertIsAChange)
{
    Start();
    Open(Screen());
    ASSERT_EQ(Live()[GameControl::Jump].source, BindingSource::Keyboard);
    Rebind("jumpBtn", Input::KeyIdFromVirtualKey(KeyCode(Live()[GameControl::Jump].code)));
    EXPECT_EQ(stage.TakeSounds(), Strings{"tovak/GUI/buttonclick"}) << "the key it holds is taken, and no change";
    stage.TapKey(KeyId::Escape);
    EXPECT_FALSE(stage.host->IsModalDialogOpen());
    EXPECT_FALSE(Screen().IsScreenActive());

    Input::ControlBindings bindings = Live();
    bindings[GameControl::Map] = Key(KeyCode('M'));
    stage.input->SetKeyboardBindings(bindings);
    Open(Screen());
    Click(Screen(), "revertBtn");
    Answer(true);
    EXPECT_EQ(Live()[GameControl::Map], Key(KeyCode::Tab)) << "the defaults are in force at once";
    EXPECT_EQ(Screen().GetEditedBindings(), Live());
    stage.TapKey(KeyId::Escape);
    EXPECT_TRUE(stage.host->IsModalDialogOpen());
    Answer(true);
    EXPECT_FALSE(Screen().IsScreenActive());
}

TEST_F(ControlsScreenTest, APadOpensThePadsPageWithNothingFocused)
{
    Start();
    Open(Screen(), 0);
    EXPECT_TRUE(FrontEndStage::Find(Screen(), "xboxControllerGroup").IsVisible());
    EXPECT_FALSE(FrontEndStage::Find(Screen(), "keyboardGroup").IsVisible());
    EXPECT_FALSE(FrontEndStage::Find(Screen(), "revertBtn").IsVisible());
    EXPECT_TRUE(FrontEndStage::NothingFocused(Screen()));
    stage.host->GetManager().DeactivateForm(Screen().GetScreenId());
    stage.Update();
    Open(Screen());
    EXPECT_TRUE(FrontEndStage::IsFocused(Screen(), "keyboardGroup.moveUpBtn"));
}

// Opened by a pad nothing is focused: the d-pad has nothing to move, and A and B are the footer buttons' own.
TEST_F(ControlsScreenTest, OnThePadsPageWithNothingFocusedAAcceptsAndBCancels)
{
    using Platform::PadKey;
    Start();
    Open(Screen(), 0);
    stage.TapPad(PadKey::DpadDown);
    stage.Update();
    EXPECT_TRUE(FrontEndStage::NothingFocused(Screen()));
    for (const PadKey key : {PadKey::A, PadKey::B})
    {
        if (!Screen().IsScreenActive())
            Open(Screen(), 0);
        stage.TapPad(key);
        Settle();
        EXPECT_FALSE(Screen().IsScreenActive()) << (key == PadKey::A ? "A" : "B");
    }
}

} // namespace
