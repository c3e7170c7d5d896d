#include "screens/frontend/settings/SettingsStage.h"
#include "support/gpu/ReferenceImage.h"

#include "screens/frontend/ControlsScreen.h"
#include "screens/frontend/GammaSettingsDialog.h"
#include "screens/frontend/SettingsDialog.h"

namespace
{

using Input::GameControl;

class SettingsPictures : public SettingsStage
{
protected:
    void SetUp() override { Start(); }

    void Matches(const char* name)
    {
        stage.Update();
        EXPECT_EQ(MismatchFromReference(stage.Draw(), "screens/frontend/settings", name), "");
    }
};

TEST_F(SettingsPictures, TheHelpMenu)
{
    Open(*help);
    Matches("help");
}

TEST_F(SettingsPictures, TheSettingsInAWindow)
{
    Open(help->GetSettings());
    Matches("settings_window");
}

TEST_F(SettingsPictures, TheKeyboardsKeysWithAKeyTakenFromRun)
{
    Input::ControlBindings bindings = stage.input->GetKeyboardController().GetBindings();
    bindings[GameControl::Run] = {Input::BindingSource::Keyboard, std::int32_t(Platform::KeyCode::Space)};
    bindings[GameControl::Jump] = {Input::BindingSource::Keyboard, 'J'};
    stage.input->SetKeyboardBindings(bindings);
    ControlsScreen& controls = help->GetControls();
    Open(controls);
    Click(controls, "keyboardGroup.jumpBtn");
    stage.TapKey(Input::KeyId(3));
    Matches("controls_conflict");
    Click(controls, "keyboardGroup.mapBtn");
    Matches("controls_waiting");
}

TEST_F(SettingsPictures, ThePadsPage)
{
    Open(help->GetControls(), 0);
    Matches("controls_pad");
}

TEST_F(SettingsPictures, TheGammaQuestion)
{
    GammaSettingsDialog gamma(*stage.host);
    gamma.SetController(std::int32_t(Input::kKeyboardSlot));
    gamma.SetValue(30);
    Open(gamma);
    Matches("gamma");
    stage.host->GetManager().DeactivateForm(gamma.GetScreenId());
    stage.Update();
}

} // namespace
