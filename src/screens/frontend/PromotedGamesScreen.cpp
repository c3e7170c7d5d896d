#include "screens/frontend/PromotedGamesScreen.h"

#include "input/InputEvent.h"
#include "screens/frontend/UIHost.h"
#include "ui/ScreenManager.h"

PromotedGamesScreen::PromotedGamesScreen(cUIHost& host) : UI::Form(host.GetManager())
{
    LoadScreen("PromotedGamesScreen.dulo");
    BindWidget(backBtn, "backBtn");
    backBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { Close(); };
}

bool PromotedGamesScreen::OnRawInput(const Input::sInputEvent& event)
{
    if (!Input::IsCancelReleased(event))
        return false;
    Close();
    return true;
}

void PromotedGamesScreen::Close()
{
    GetManager().DeactivateForm(GetScreenId());
}
