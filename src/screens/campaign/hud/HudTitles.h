#pragma once

#include "ui/widgets/Label.h"
#include "util/Curve.h"
#include "util/LocString.h"

namespace UI
{
class Form;
}

/// The title card: two lines that fade in, hold and fade out.
struct HudTitles
{
    static void Bind(const UI::Form& overlay, HudTitles& titles);
    static void Show(float hold, float fade, const LocString& first, const LocString& second, HudTitles& titles);
    static void Hide(HudTitles& titles);
    /// One step. False once, in the update in which the card ends; true while it runs and while idle.
    static bool Update(float dt, HudTitles& titles);

    UI::Widget titleGrp;
    UI::Label txt1;
    UI::Label txt2;
    UI::Label txt3;
    float endTime = 0.0f;
    float time = 0.0f;
    FloatCurve alpha;
    bool pendingEnd = false; ///< A card with no length ends at the next update.
};
