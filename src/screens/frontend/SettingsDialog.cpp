#include "screens/frontend/SettingsDialog.h"

#include "screens/frontend/UIHost.h"

SettingsDialog::SettingsDialog(cUIHost& host) : UI::Form(host.GetManager()), host(host)
{
    LoadScreen("SettingsDialog.dulo");
}
