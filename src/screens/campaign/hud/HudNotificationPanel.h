#pragma once

#include "screens/campaign/hud/HudNotification.h"
#include "screens/campaign/hud/WidgetTween.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"

#include <deque>

namespace UI
{
class Form;
}

/// A panel that shows its queued notifications one at a time: it fades in over the first half of a notice's time
/// and out over the second. A narrated notice waits for its narration to start, follows its captions, and does not
/// fade out before the narration has ended.
struct HudNotificationPanel
{
    /// The panel's group hides.
    void Bind(const UI::Form& screen, const char* name);
    void Enqueue(const HudNotification& notification) { queue.push_back(notification); }
    void Update(float dt);
    /// The notice showing or about to show; null when none is queued.
    HudNotification* Current() { return queue.empty() ? nullptr : &queue.front(); }
    /// Drops every notice and hides the panel.
    void Clear();

    UI::Widget group;
    UI::Label title;
    UI::Label text;
    UI::Label moreInfo;
    UI::Image icon;
    UI::Image back;
    UI::Image strike;
    UI::Widget subItem;
    UI::Label subItemText;
    UI::Image subItemImage;
    WidgetTween fadeIn;
    WidgetTween fadeOut;
    WidgetTween strikeIn;
    std::deque<HudNotification> queue;
    bool showing = false;

private:
    void BuildCurves();
    void Start(HudNotification& notice);
    void StartSound(HudNotification& notice) const;
    void Advance(HudNotification& notice, float dt);
    void AdvanceStrike(float dt);
    void Finish();
};
