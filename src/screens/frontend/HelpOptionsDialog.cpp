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
    howToPlayBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnHowToPlayClicked(event); };
    controlsBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnControlsClicked(event); };
    settingsBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnSettingsClicked(event); };
    creditsBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnCreditsClicked(event); };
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

void HelpOptionsDialog::OnHowToPlayClicked(const Input::sInputEvent& event) const
{
    Open(*howToPlay, event);
}

void HelpOptionsDialog::OnControlsClicked(const Input::sInputEvent& event) const
{
    Open(*controls, event);
}

void HelpOptionsDialog::OnSettingsClicked(const Input::sInputEvent& event) const
{
    settings->user = event.user;
    Open(*settings, event);
}

void HelpOptionsDialog::OnCreditsClicked(const Input::sInputEvent& event) const
{
    Open(*credits, event);
}

void HelpOptionsDialog::Open(UI::Form& screen, const Input::sInputEvent& event) const
{
    screen.SetController(std::int32_t(event.slot));
    GetManager().ActivateForm(screen.GetScreenId());
}
