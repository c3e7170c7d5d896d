#pragma once

#include "screens/frontend/FrontEndStage.h"
#include "support/gpu/ReferenceImage.h"
#include "support/screens/TestAppFlow.h"

/// Where the reference pictures of these tests are, below tests/.
inline constexpr const char* kReferences = "screens/frontend/extras";

/// The front-end stage with what the boot adds for every screen: the fonts of the devices' button pictures, and
/// an application that keeps what it is asked.
struct ExtrasStage : FrontEndStage
{
    ExtrasStage() { LoadGlyphFonts(); }

    void Activate(const UI::Form& form)
    {
        host->GetManager().ActivateForm(form.GetScreenId());
        Update();
    }

    TestAppFlow app;
};
