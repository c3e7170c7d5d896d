#include "sim/stategraph/CharacterControlValues.h"

#include "sim/core/GameItem.h"
#include "util/Math.h"
#include "util/StringUtil.h"
#include "util/Units.h"

#include <limits>
#include <utility>

namespace Sim
{
namespace
{

constexpr float kPressWindowSeconds = 1.0f;
// These truncate on purpose, to 59 and 29.
constexpr auto kPressWindowTicks = std::uint32_t(kPressWindowSeconds / kTickSeconds);
constexpr auto kMaxPresses = std::size_t(0.5f * kPressWindowSeconds / kTickSeconds);

constexpr float kDebugLingerSeconds = 1.0f / 3.0f;
constexpr float kDebugFramesPerSecond = 30.0f;
constexpr int kDebugControlsPerLine = 4;

void AppendStickText(cStringBuilder& text, const char* label, sStickValue stick)
{
    text.Append(label).AppendFloat(Math::Degrees(stick.angle)).AppendInt(stick.level).Append(" ");
}

} // namespace

void sPressHistory::Feed(bool down)
{
    if (down && !wasDown)
        presses.push_back(updateCount);
    const std::uint32_t oldestKept = updateCount > kPressWindowTicks ? updateCount - kPressWindowTicks : 0;
    while (!presses.empty() && (presses.size() > kMaxPresses || presses.front() < oldestKept))
        presses.erase(presses.begin());
    ++updateCount;
    wasDown = down;
}

float sPressHistory::GetRate() const
{
    if (presses.size() < 2)
        return 0.0f;
    const float seconds = kTickSeconds * float(presses.back() - presses.front());
    return seconds > 0.0f ? float(presses.size() - 1) / seconds : 0.0f;
}

void sControlEntry::Advance(float dt)
{
    history.Feed(down);
    if (down)
    {
        heldTime += dt;
        upTime = 0.0f;
        if (heldTicks != std::numeric_limits<std::uint32_t>::max())
            ++heldTicks;
    }
    else
    {
        justPressed = false;
        heldTicks = 0;
        upTime += dt;
        heldTime = 0.0f;
    }
}

const sControlEntry& cCharacterControlValues::Entry(Control control) const
{
    static const sControlEntry kNeverTouched;
    return control < Control::None ? entries[std::size_t(control)] : kNeverTouched;
}

void cCharacterControlValues::SetButton(Control control, bool down)
{
    if (control >= Control::None)
        return;
    sControlEntry& entry = entries[std::size_t(control)];
    entry.justPressed = down && !entry.down;
    entry.pressedLatch |= entry.justPressed;
    entry.releasedLatch |= entry.down && !down;
    entry.down = down;
}

void cCharacterControlValues::ClearLatches()
{
    for (sControlEntry& entry : entries)
        entry.pressedLatch = entry.releasedLatch = false;
}

void cCharacterControlValues::SetStick(Stick stick, sStickValue value)
{
    if (stick < Stick::None)
        sticks[std::size_t(stick)] = value;
}

void cCharacterControlValues::SetGesture(std::unique_ptr<StickInputGesture> recogniser, Stick stick)
{
    gesture = std::move(recogniser);
    gestureStick = stick;
}

void cCharacterControlValues::Reset()
{
    for (sControlEntry& entry : entries)
    {
        const std::uint32_t updateCount = entry.history.updateCount;
        entry = {};
        entry.history.updateCount = updateCount;
    }
    ClearGesture();
    sticks = {};
    pointerPosition = {};
    pointerValid = false;
}

void cCharacterControlValues::Update(float dt)
{
    if (!GetItem().State().disabled)
        ReadInput();
    for (sControlEntry& entry : entries)
        entry.Advance(dt);
    if (gesture)
        UpdateGesture();
    AfterUpdate(dt);
}

void cCharacterControlValues::UpdateGesture()
{
    const sStickValue stick = GetStick(gestureStick);
    switch (gesture->Update(stick.level, stick.angle))
    {
    case StickInputGesture::State::Started:
        return GetItem().SendStateGraphEvent("gesturestarted"_hash);
    case StickInputGesture::State::Failed:
        return GetItem().SendStateGraphEvent("gesturefailed"_hash);
    case StickInputGesture::State::Succeeded:
        return GetItem().SendStateGraphEvent("gesturesucceeded"_hash);
    case StickInputGesture::State::None:
        return;
    }
}

void cCharacterControlValues::AppendDebugText(cStringBuilder& text) const
{
    text.Append("Controls: ");
    int listed = 0;
    for (std::uint32_t index = 0; index < kControlCount; ++index)
    {
        if (!entries[index].down && entries[index].upTime > kDebugLingerSeconds)
            continue;
        AppendControlText(text, Control(index));
        text.Append(listed > 0 && listed % kDebugControlsPerLine == 0 ? "\n" : " |FFFFFFFF");
        ++listed;
    }

    AppendStickText(text, " LS: ", GetStick(Stick::Left));
    AppendStickText(text, " RS: ", GetStick(Stick::Right));
    text.Append("\n");
    if (gesture)
    {
        gesture->AppendDebugText(text.Append("|FF0000FFGesture: |FFFFFFFF"));
        text.Append("\n");
    }
}

void cCharacterControlValues::AppendControlText(cStringBuilder& text, Control control) const
{
    const sControlEntry& entry = Entry(control);
    text.Append(GetControlName(control)).Append(":").Append(entry.down ? "H(" : "U(");
    text.AppendFloat((entry.down ? entry.heldTime : entry.upTime) * kDebugFramesPerSecond).Append(")");
    if (entry.pressedLatch)
        text.Append("P");
    if (entry.releasedLatch)
        text.Append("R");
    if (const float rate = entry.history.GetRate(); rate > 0.0f)
        text.Append("M(").AppendFloat(rate).Append(")");
}

} // namespace Sim
