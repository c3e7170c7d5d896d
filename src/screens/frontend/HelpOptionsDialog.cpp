#include "screens/frontend/HelpOptionsDialog.h"

#include "input/InputEvent.h"
#include "screens/frontend/ControlsScreen.h"
#include "screens/frontend/CreditsScreen.h"
#include "screens/frontend/HowToPlayScreen.h"
#include "screens/frontend/SettingsDialog.h"
#include "screens/frontend/UIHost.h"
#include "ui/ScreenManager.h"

HelpOptionsDialog::HelpOptionsDialog(cUIHost& host)
    : UI::Form(host.GetManager()), howToPlay(std::make_unique<HowToPlayScreen>(host)),
      controls(std::make_unique<ControlsScreen>(host)), settings(std::make_unique<SettingsDialog>(host)),
      credits(std::make_unique<CreditsScreen>(host))
{
    LoadScreen("HelpOptionsDialog.dulo");
    howToPlayBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { Open(*howToPlay, event); };
    creditsBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { Open(*credits, event); };
    controlsBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { Open(*controls, event); };
    settingsBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) {
        settings->user = event.user;
        Open(*settings, event);
    };
    closeBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { GetManager().DeactivateForm(GetScreenId()); };
    BindWidget(howToPlayBtn, "howToPlayBtn");
    BindWidget(controlsBtn, "controlsBtn");
    BindWidget(settingsBtn, "settingsBtn");
    BindWidget(creditsBtn, "creditsBtn");
    BindWidget(closeBtn, "closeBtn");
}

HelpOptionsDialog::~HelpOptionsDialog() = default;

void HelpOptionsDialog::OnActivated()
{
    howToPlayBtn.SetFocus();
}

bool HelpOptionsDialog::OnRawInput(const Input::sInputEvent& event)
{
    if (!Input::IsKeyboardEvent(event) || !Input::IsCancelReleased(event))
        return false;
    if (const UI::DuloButton* button = closeBtn.Get())
        button->PlayClickSound(false);
    GetManager().DeactivateForm(GetScreenId());
    return true;
}

void HelpOptionsDialog::Open(UI::Form& screen, const Input::sInputEvent& event) const
{
    screen.SetController(std::int32_t(event.slot));
    GetManager().ActivateForm(screen.GetScreenId());
}
