#include "screens/frontend/MainMenuScreen.h"

#include "screens/frontend/TitleScreen.h"
#include "screens/frontend/UIHost.h"

MainMenuScreen::MainMenuScreen(cUIHost& host, TitleScreen& title)
    : UI::Form(host.GetManager()), host(host), title(title)
{
    LoadScreen("MainMenuScreen.dulo");
}

MainMenuScreen::~MainMenuScreen() = default;
