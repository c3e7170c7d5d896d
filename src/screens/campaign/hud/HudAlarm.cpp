#include "screens/campaign/hud/HudAlarm.h"

#include "screens/campaign/hud/HudWidgets.h"
#include "sim/perception/SensoryManager.h"
#include "ui/Form.h"
#include "ui/Widget.h"

namespace
{

constexpr cHashedString kDetectedText{0x41DDED02};    // "detected"
constexpr cHashedString kCountdownFormat{0xCFE492BF}; // Takes the seconds left.

} // namespace

void HudAlarm::Bind(const UI::Form& screen)
{
    if (!screen.BindWidget(panel, "alarm"))
        return;
    panel.BindChild(countdown, "alarmtimeout");
    panel.BindChild(label, "alarmlabel");
}

void HudAlarm::SetOverride(const Sim::sSimTime& now, float seconds, const LocString& text)
{
    overrideEnd = now;
    overrideEnd.Advance(seconds);
    overrideLabel = text;
}

void HudAlarm::Update(const Sim::cSensoryManager& senses, const Sim::sSimTime& now) const
{
    LocString shown = LocString::LocStringByHash(kDetectedText);
    float remaining = 0.0f;
    const bool overridden = overrideEnd > now;
    if (overridden)
    {
        remaining = Sim::sSimTime::DeltaSeconds(overrideEnd, now);
        shown = overrideLabel;
    }
    else
    {
        remaining = senses.GetCooldownTimer();
        if (!senses.GetAlarmMessage().IsEmpty())
            shown = senses.GetAlarmMessage();
        if (senses.GetAlarmState() == Sim::AlarmState::None)
            shown = {};
    }
    const bool counting = overridden || senses.GetAlarmState() == Sim::AlarmState::Cooling;
    countdown.SetVisible(counting);
    if (counting)
        countdown.SetText(LocString::Format(LocString::LocStringByHash(kCountdownFormat), double(remaining)));
    label.SetVisible(!shown.IsEmpty());
    if (!shown.IsEmpty())
        label.SetText(shown);
}
