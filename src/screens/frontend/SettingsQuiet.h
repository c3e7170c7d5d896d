#pragma once

#include "screens/frontend/SettingsDialog.h"
#include "ui/ScreenManager.h"
#include "ui/SoundInterface.h"

/// While the dialog fills its own widgets: their change callbacks do nothing, and the UI makes no sound.
class SettingsDialog::cQuiet
{
public:
    explicit cQuiet(SettingsDialog& dialog) : dialog(dialog), wasQuiet(std::exchange(dialog.quiet, true))
    {
        SetSounds(false);
    }
    ~cQuiet()
    {
        dialog.quiet = wasQuiet;
        if (!wasQuiet)
            SetSounds(true);
    }
    cQuiet(const cQuiet&) = delete;
    cQuiet& operator=(const cQuiet&) = delete;

private:
    void SetSounds(bool on) const
    {
        if (UI::SoundInterface* sounds = dialog.GetManager().GetSettings().sounds)
            sounds->SetEnabled(on);
    }

    SettingsDialog& dialog;
    bool wasQuiet;
};
