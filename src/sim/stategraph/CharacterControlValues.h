#pragma once

#include "sim/core/GameItemComponent.h"
#include "sim/stategraph/Control.h"
#include "sim/stategraph/StickInputGesture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Sim
{

/// When a control's presses of the last second began.
struct sPressHistory
{
    /// Once for each update.
    void Feed(bool down);
    /// Presses a second; 0 with fewer than two.
    float GetRate() const;

    std::uint32_t updateCount = 0;
    bool wasDown = false;
    std::vector<std::uint32_t> presses; ///< Update counts, oldest first.
};

struct sControlEntry
{
    void Advance(float dt);

    bool down = false;
    bool justPressed = false;
    bool pressedLatch = false; ///< The latches last until the state graph enters a state.
    bool releasedLatch = false;
    float upTime = 0.0f;
    float heldTime = 0.0f;
    std::uint32_t heldTicks = 0;
    sPressHistory history;
};

/// A player's input as the simulation reads it, tick by tick. A game's subclass fills it from a controller.
/// A control past the last one is never down, and its times are 0.
class cCharacterControlValues : public cGameItemComponent
{
public:
    using cGameItemComponent::cGameItemComponent;

    bool GetButton(Control control) const { return Entry(control).down; }
    bool IsJustPressed(Control control) const { return Entry(control).justPressed; }
    bool WasPressed(Control control) const { return Entry(control).pressedLatch; }
    bool WasReleased(Control control) const { return Entry(control).releasedLatch; }
    float GetHeldTime(Control control) const { return Entry(control).heldTime; }
    std::uint32_t GetHeldTicks(Control control) const { return Entry(control).heldTicks; }
    float GetUpTime(Control control) const { return Entry(control).upTime; }
    float GetPressRate(Control control) const { return Entry(control).history.GetRate(); }
    void SetButton(Control control, bool down);
    void ClearLatches();

    /// `Stick::None` is always centred.
    sStickValue GetStick(Stick stick) const { return stick < Stick::None ? sticks[std::size_t(stick)] : sStickValue{}; }
    void SetStick(Stick stick, sStickValue value);

    const StickInputGesture* GetGesture() const { return gesture.get(); }
    /// Replaces any earlier gesture. Its progress reaches the state graph as events.
    void SetGesture(std::unique_ptr<StickInputGesture> recogniser, Stick stick);
    void ClearGesture() { SetGesture(nullptr, Stick::None); }

    bool IsPointerValid() const { return pointerValid; }
    /// In world units.
    Vect2 GetPointerPosition() const { return pointerPosition; }

    virtual void Reset();
    virtual const char* GetControlName(Control) const { return ""; }

    void Update(float dt) override;
    void OnStateReset() override { ClearLatches(); }
    void OnEnabledChanged(bool) override { Reset(); }
    void AppendDebugText(cStringBuilder& text) const override;
    const char* GetTypeName() const override { return "controls"; }

protected:
    /// Sets the controls and sticks for this tick; not called while the item's controls are disabled.
    virtual void ReadInput() {}
    /// Acts on the controls once they are up to date.
    virtual void AfterUpdate(float /*dt*/) {}

    Vect2 pointerPosition;
    bool pointerValid = false;

private:
    const sControlEntry& Entry(Control control) const;
    void UpdateGesture();
    void AppendControlText(cStringBuilder& text, Control control) const;

    std::array<sControlEntry, kControlCount> entries;
    std::array<sStickValue, 2> sticks;
    std::unique_ptr<StickInputGesture> gesture;
    Stick gestureStick = Stick::None;
};

} // namespace Sim
