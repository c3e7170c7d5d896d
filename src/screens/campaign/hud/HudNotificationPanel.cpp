#include "screens/campaign/hud/HudNotificationPanel.h"

#include "screens/campaign/hud/HudWidgets.h"
#include "sound/FenkSound.h"
#include "ui/Form.h"
#include "ui/Widget.h"
#include "ui/widgets/Image.h"

namespace
{

constexpr std::int32_t kNarrationDelayMs = 500;

using Narration = HudNotification::Narration;

/// Narrated, and its narration can still come: it is queued or playing in the sound system.
bool AwaitsNarration(const HudNotification& notice)
{
    return notice.narrated && FenkSound::Exists() && FenkSound::Instance().HasQueuedEvent(notice.sound);
}

bool HasPassed(const WidgetTween& tween)
{
    return tween.time > tween.duration;
}

} // namespace

void HudNotificationPanel::Bind(const UI::Form& screen, const char* name)
{
    if (screen.BindWidget(group, name))
    {
        group.BindChild(title, "title");
        group.BindChild(text, "text");
        group.BindChild(moreInfo, "moreInfo");
        group.BindChild(icon, "icon.image");
        group.BindChild(back, "backImg");
        group.BindChild(strike, "strikeImg");
        if (group.BindChild(subItem, "subItem"))
        {
            subItem.BindChild(subItemText, "text");
            subItem.BindChild(subItemImage, "image");
        }
    }
    group.SetVisible(false);
    BuildCurves();
}

void HudNotificationPanel::BuildCurves()
{
    fadeIn.alpha.AddKey(0.0f, 0.0f);
    fadeIn.alpha.AddKey(0.05f, 1.0f);
    fadeIn.alpha.AddKey(1.0f, 1.0f);
    fadeOut.alpha.AddKey(0.0f, 1.0f);
    fadeOut.alpha.AddKey(0.95f, 1.0f);
    fadeOut.alpha.AddKey(1.0f, 0.0f);
    strikeIn.alpha.AddKey(0.0f, 0.0f);
    strikeIn.alpha.AddKey(0.5f, 0.0f);
    strikeIn.alpha.AddKey(0.6f, 1.0f);
    strikeIn.alpha.AddKey(1.0f, 1.0f);
}

void HudNotificationPanel::Clear()
{
    queue.clear();
    showing = false;
    group.SetVisible(false);
}

void HudNotificationPanel::Update(float dt)
{
    if (queue.empty())
        return;
    if (!showing)
        return Start(queue.front());
    Advance(queue.front(), dt);
}

void HudNotificationPanel::Start(HudNotification& notice)
{
    title.SetText(notice.title);
    text.SetText(notice.name);
    text.SetColour(notice.colour);
    moreInfo.SetText(notice.moreInfo);
    strike.SetVisible(notice.failed);
    Hud::FitStrike(strike, text);
    if (!notice.image.empty())
    {
        icon.SetImage(notice.image);
        icon.SetColour(notice.colour);
    }
    const bool hasSubItem = !notice.subItemImage.empty() && !notice.subItemText.empty();
    subItem.SetVisible(hasSubItem);
    if (hasSubItem)
    {
        subItemImage.SetImage(notice.subItemImage);
        subItemText.SetText(LocString::FromWide(notice.subItemText));
    }
    StartSound(notice);
    showing = true;
    group.SetVisible(true);
    fadeIn = {0.0f, notice.displayTime * 0.5f, {}, {}, fadeIn.alpha};
    fadeOut = {0.0f, notice.displayTime * 0.5f, {}, {}, fadeOut.alpha};
    strikeIn = {0.0f, notice.displayTime, {}, {}, strikeIn.alpha};
    fadeIn.Apply(group, 0.0f);
    fadeIn.Apply(moreInfo, 0.0f);
    strikeIn.Apply(strike, 0.0f);
}

void HudNotificationPanel::StartSound(HudNotification& notice) const
{
    if (notice.sound.empty())
        return;
    if (!notice.narrated)
        return group.PlaySound(cHashedString(notice.sound));
    notice.captions.count = 1;
    if (FenkSound::Exists())
        FenkSound::Instance().QueueEvent("narrative", &notice.captions, notice.sound, true, kNarrationDelayMs);
    // A narration that cannot play would hold the panel, and every notice behind it, for ever.
    notice.narrated = AwaitsNarration(notice);
}

void HudNotificationPanel::Advance(HudNotification& notice, float dt)
{
    if (notice.narrated && notice.narration != Narration::Finished && !AwaitsNarration(notice))
        notice.narrated = false; // Released before it ended: what is left runs without it.
    const bool captioned = notice.narrated && !notice.captions.IsEmpty() && notice.narration == Narration::Playing;
    if (captioned && FenkSound::Exists() && !FenkSound::Instance().IsVoicePaused())
        text.SetText(FenkSound::Instance().GetCurrentCaption());
    if (!HasPassed(fadeIn))
    {
        if (!notice.narrated || notice.narration != Narration::Waiting)
        {
            fadeIn.time += dt;
            fadeIn.Apply(group, 0.0f);
            fadeIn.Apply(moreInfo, 0.0f);
        }
        return AdvanceStrike(dt);
    }
    if (!HasPassed(fadeOut))
    {
        if (!notice.narrated || notice.narration == Narration::Finished)
        {
            fadeOut.time += dt;
            fadeOut.Apply(group, 0.0f);
        }
        AdvanceStrike(dt);
        return fadeIn.Apply(moreInfo, 0.0f);
    }
    Finish();
}

void HudNotificationPanel::AdvanceStrike(float dt)
{
    strikeIn.time += dt;
    strikeIn.Apply(strike, 0.0f);
}

void HudNotificationPanel::Finish()
{
    queue.pop_front();
    showing = false;
    group.SetVisible(false);
}
