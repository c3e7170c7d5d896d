#include "screens/frontend/MainMenuScreen.h"
#include "ui/WidgetInstance.h"

void MainMenuScreen::EnableMenuButtons(bool enabled) const
{
    for (const UI::Button* button : menuButtons)
        button->SetEnabled(enabled);
}

void MainMenuScreen::OpenModeGroup()
{
    spSelectGroup.SetVisible(true);
    EnableMenuButtons(false);
    normalBtn.SetFocus();
    outsideClick = false;
}

void MainMenuScreen::CloseModeGroup()
{
    spSelectGroup.SetVisible(false);
    EnableMenuButtons(true);
    spBtn.SetFocus();
    outsideClick = false;
}

/// Only the player who opened the group chooses.
void MainMenuScreen::OnModeClicked(const Input::sInputEvent& event, PlayMode mode)
{
    outsideClick = false;
    if (event.user != pendingUser)
        return;
    startParams.playMode = mode;
    DoAction(event.user, kCampaign);
}

void MainMenuScreen::MoveSelectBarTo(const UI::Widget& button) const
{
    if (UI::WidgetInstance* bar = spSelectBar.GetInstance())
        bar->SetPosition({bar->GetPosition().x, button.GetPosition().y});
}
