#pragma once

#include "screens/frontend/UIHost.h"
#include "ui/Form.h"
#include "ui/ScreenManager.h"

/// The answer of a Yes/No question that closes its form on Yes.
inline DialogCallback CloseFormOnYes(UI::Form& form)
{
    return [&form](std::int32_t answer) {
        if (answer == 1)
            form.GetManager().DeactivateForm(form.GetScreenId());
    };
}
