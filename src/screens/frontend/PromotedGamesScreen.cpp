#include "screens/frontend/PromotedGamesScreen.h"

#include "input/InputEvent.h"
#include "screens/frontend/UIHost.h"
#include "ui/ScreenManager.h"

PromotedGamesScreen::PromotedGamesScreen(cUIHost& host) : UI::Form(host.GetManager())
{
    LoadScreen("PromotedGamesScreen.dulo");
}

bool PromotedGamesScreen::OnRawInput(const Input::sInputEvent& event)
{
    if (!Input::IsCancelReleased(event))
        return false;
    GetManager().DeactivateForm(GetScreenId());
    return true;
}
