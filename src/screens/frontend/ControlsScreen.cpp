#include "screens/frontend/ControlsScreen.h"

#include "screens/frontend/UIHost.h"

ControlsScreen::ControlsScreen(cUIHost& host) : UI::Form(host.GetManager()), host(host)
{
    LoadScreen("ControlsScreen.dulo");
}
