#include "screens/frontend/TickerOverlay.h"

#include "screens/frontend/UIHost.h"
#include "ui/Screen.h"

TickerOverlay::TickerOverlay(cUIHost& host) : UI::Form(host.GetManager())
{
    if (UI::Screen* screen = LoadScreen("TickerOverlay.dulo"))
        screen->SetModal(false);
}
