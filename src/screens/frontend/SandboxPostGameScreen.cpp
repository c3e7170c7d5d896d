#include "screens/frontend/SandboxPostGameScreen.h"

#include "screens/frontend/UIHost.h"

SandboxPostGameScreen::SandboxPostGameScreen(cUIHost& host) : UI::Form(host.GetManager()), host(host)
{
    LoadScreen(kLayout);
    BindWidget(quitBtn, "BTN_quit");
    quitBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { OnQuitClicked(); };
}

void SandboxPostGameScreen::OnActivated()
{
    quitBtn.SetFocus();
}

void SandboxPostGameScreen::OnQuitClicked()
{
    host.ShowTitleScreen(true);
}
