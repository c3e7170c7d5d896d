#include "input/InputThread.h"

#include "input/KeyIds.h"
#include "util/AppMessageBus.h"
#include "util/StartupOptions.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Input
{
namespace
{

constexpr int kPollsPerSecond = 120;
constexpr float kPollSeconds = 1.0f / kPollsPerSecond;
constexpr int kPollsPerRescan = 2 * kPollsPerSecond;

} // namespace

cInputThreadPC::cInputThreadPC(AppMessageBus& bus) : bus(bus)
{
    if (StartupOptions().noController)
        return;

    const ControlBindings bindings = LoadPadBindings();
    for (sPadSlot& pad : pads)
        pad.controller.SetBindings(bindings);
    rumbleAllowed = !StartupOptions().noRumble;
    gamepads.emplace();
    thread.emplace("input", [this](std::stop_token stop) { Run(stop); });
}

sControllerState cInputThreadPC::ReadController(std::int32_t)
{
    sControllerState state;
    keyboard.MergeInto(state);
    keyboard.ForgetPresses();

    const std::scoped_lock lock(mutex);
    for (sPadSlot& pad : pads)
    {
        pad.controller.MergeInto(state);
        pad.controller.ForgetPresses();
    }
    if (currentSlot == kKeyboardSlot)
        AddPointer(state);
    QuantiseSticks(state);
    return state;
}

sControllerState cInputThreadPC::GetMergedState() const
{
    sControllerState state;
    keyboard.MergeInto(state);
    const std::scoped_lock lock(mutex);
    for (const sPadSlot& pad : pads)
        pad.controller.MergeInto(state);
    if (currentSlot == kKeyboardSlot)
        AddPointer(state);
    QuantiseSticks(state);
    return state;
}

GameControl cInputThreadPC::GetControlForInputEvent(const sInputEvent& event) const
{
    if (IsKeyboardEvent(event))
        return keyboard.GetControlForKey(KeyId(event.key));
    if (!IsControllerEvent(event) || event.slot >= pads.size())
        return GameControl::None;
    return pads[event.slot].controller.FindControl({BindingSource::PadKey, std::int32_t(event.key)});
}

void cInputThreadPC::ForgetPresses()
{
    ReadController(0);
}

const ControllerInterface& cInputThreadPC::GetCurrentController() const
{
    const std::scoped_lock lock(mutex);
    if (currentSlot == kKeyboardSlot)
        return keyboard;
    return pads[currentSlot].controller;
}

const ControllerInterface& cInputThreadPC::GetController(std::uint32_t slot) const
{
    if (slot >= pads.size())
        return keyboard;
    return pads[slot].controller;
}

std::uint32_t cInputThreadPC::GetCurrentSlot() const
{
    const std::scoped_lock lock(mutex);
    return currentSlot;
}

const ControllerInterface& cInputThreadPC::GetUserController() const
{
    const std::scoped_lock lock(mutex);
    const auto pad = std::ranges::find_if(pads, &sPadSlot::connected);
    if (pad == pads.end())
        return keyboard;
    return pad->controller;
}

bool cInputThreadPC::IsKeyboardOnly() const
{
    const std::scoped_lock lock(mutex);
    return std::ranges::none_of(pads, &sPadSlot::connected);
}

void cInputThreadPC::SetRumbleEnabled(bool enabled)
{
    rumbleAllowed = enabled && gamepads && !StartupOptions().noRumble;
    if (!rumbleAllowed)
        StopAllRumble();
}

void cInputThreadPC::SetKeyboardBindings(const ControlBindings& bindings)
{
    const std::scoped_lock lock(mutex);
    keyboard.SetBindings(bindings);
}

void cInputThreadPC::ResetKeyboardBindings()
{
    const std::scoped_lock lock(mutex);
    keyboard.ResetBindings();
}

void cInputThreadPC::AddRumble(const sRumble& rumble, std::uint32_t id)
{
    const std::scoped_lock lock(mutex);
    for (sPadSlot& pad : pads)
        if (rumbleAllowed && pad.connected)
            pad.rumbles.Add(rumble, id);
}

void cInputThreadPC::StopAllRumble()
{
    const std::scoped_lock lock(mutex);
    for (sPadSlot& pad : pads)
        pad.rumbles.Clear();
}

void cInputThreadPC::SetRumblePaused(bool paused)
{
    const std::scoped_lock lock(mutex);
    rumblePaused = paused;
}

void cInputThreadPC::OnKey(Platform::KeyCode key, bool down, bool repeat)
{
    keyboard.SetKey(key, down);
    const EventKind kind = repeat ? EventKind::KeyRepeat : down ? EventKind::KeyPress : EventKind::KeyRelease;
    PostFromKeyboard(kind, std::uint32_t(KeyIdFromVirtualKey(key)));
}

void cInputThreadPC::OnMouseButton(Platform::MouseButton button, bool down)
{
    keyboard.SetMouseButton(button, down);
    PostFromKeyboard(down ? EventKind::PointerPress : EventKind::PointerRelease, std::uint32_t(button));
}

void cInputThreadPC::OnMouseMove(int x, int y)
{
    pointer = Vect2::Max({}, {float(x), float(y)});
    PostFromKeyboard(EventKind::PointerMove, 0);
}

void cInputThreadPC::OnWheel(float notches)
{
    PostFromKeyboard(EventKind::Wheel, notches > 0.0f ? kWheelUp : kWheelDown, notches);
}

void cInputThreadPC::OnFocus(bool inFront)
{
    if (!inFront)
        keyboard.ReleaseAll();
    const std::scoped_lock lock(mutex);
    windowInFront = inFront;
}

void cInputThreadPC::Run(const std::stop_token& stop)
{
    using Clock = std::chrono::steady_clock;
    constexpr auto kPeriod = Clock::duration(std::chrono::seconds(1)) / kPollsPerSecond;
    Clock::time_point due = Clock::now();
    for (int poll = 0; !stop.stop_requested(); poll = (poll + 1) % kPollsPerRescan)
    {
        if (poll == 0)
            gamepads->Rescan();
        PollPads();
        due = std::max(due + kPeriod, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void cInputThreadPC::PollPads()
{
    const auto polled = gamepads->Poll();
    for (std::uint32_t slot = 0; slot < polled.size(); ++slot)
        gamepads->SetRumble(int(slot), UpdateSlot(slot, polled[slot]));
}

float cInputThreadPC::UpdateSlot(std::uint32_t slot, const std::optional<Platform::sPadState>& polled)
{
    const std::scoped_lock lock(mutex);
    sPadSlot& pad = pads[slot];
    if (pad.connected != polled.has_value())
    {
        pad.connected = polled.has_value();
        pad.rumbles.Clear();
        if (currentSlot == slot)
            currentSlot = kKeyboardSlot;
        bus.Post(sMessage(MessageType::ControllersChanged));
    }

    const bool heard = polled && windowInFront;
    pad.controller.Update(heard ? *polled : Platform::sPadState{}, kPollSeconds,
                          [&](EventKind kind, Platform::PadKey key) {
                              Post({kind, 0, slot, std::uint32_t(key)});
                          });
    return heard && !rumblePaused ? pad.rumbles.Advance(kPollSeconds) : 0.0f;
}

void cInputThreadPC::AddPointer(sControllerState& state) const
{
    if (!pointer)
        return;

    state.SetPointer(int(pointer->x), int(pointer->y));
    const Vect2 fromCentre = *pointer - viewport.GetCentre();
    const Vect2 half = viewport.GetSize() * 0.5f;
    state.pointerOffset = {std::clamp(fromCentre.x / half.x, -1.0f, 1.0f),
                           std::clamp(-fromCentre.y / half.y, -1.0f, 1.0f)};
}

void cInputThreadPC::PostFromKeyboard(EventKind kind, std::uint32_t key, float value)
{
    const Vect2 at = pointer.value_or(Vect2{});
    const std::scoped_lock lock(mutex);
    Post({kind, 0, kKeyboardSlot, key, value, std::int32_t(at.x), std::int32_t(at.y)});
}

void cInputThreadPC::Post(const sInputEvent& event)
{
    if (IsPressEvent(event))
        currentSlot = event.slot;

    sMessage message(MessageType::InputEvent);
    message.SetPayload(event);
    bus.Post(std::move(message));
}

} // namespace Input
