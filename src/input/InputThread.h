#pragma once

#include "input/ControllerSource.h"
#include "input/KeyboardInputController.h"
#include "input/PadInputController.h"
#include "input/RumbleStack.h"
#include "util/AABB.h"
#include "util/Thread.h"
#include "util/Units.h"

#include <array>
#include <mutex>
#include <optional>

class AppMessageBus;

namespace Input
{

/// All devices as one player's controller. A thread of its own polls the pads and drives their rumble; the main
/// thread hands it the window's events and makes every other call. Each change is also posted on the bus.
class cInputThreadPC final : public ControllerSource, public Platform::WindowListener
{
public:
    explicit cInputThreadPC(AppMessageBus& bus);

    /// A press and release since the last read still shows in this one.
    sControllerState ReadController(std::int32_t user) override;

    /// What every device holds now, as one record; unlike `ReadController` it forgets no press.
    sControllerState GetMergedState() const;
    /// The game control that the event's key or button is bound to on its device; `GameControl::None` for none.
    GameControl GetControlForInputEvent(const sInputEvent& event) const;

    /// So that no press carries over a pause.
    void ForgetPresses();

    /// Where the picture lies in the window, in pixels from the top left.
    void SetViewport(const AABB& pixels) { viewport = pixels; }

    /// The device that the player last pressed something on.
    const ControllerInterface& GetCurrentController() const;
    /// Its device slot: a pad's, or `kKeyboardSlot`.
    std::uint32_t GetCurrentSlot() const;

    const KeyboardInputController& GetKeyboardController() const { return keyboard; }
    /// The device of a slot: a pad's, or the keyboard's for `kKeyboardSlot` and any slot past the pads.
    const ControllerInterface& GetController(std::uint32_t slot) const;

    /// The player's: the first pad plugged in, or the keyboard while there is none.
    const ControllerInterface& GetUserController() const;

    /// True while no pad is plugged in.
    bool IsKeyboardOnly() const;
    /// The player's choice; a pad rumbles only when the command line allows it too.
    void SetRumbleEnabled(bool enabled);
    bool IsRumbleEnabled() const { return rumbleAllowed; }
    /// The player's bindings, which are the keyboard's: a pad keeps its own. In force for the next read.
    void SetKeyboardBindings(const ControlBindings& bindings);
    void ResetKeyboardBindings();

    /// On every pad, since all of them are the one player's.
    void AddRumble(const sRumble& rumble, std::uint32_t id);
    void StopAllRumble();
    /// While paused the pads are still and their rumbles wait.
    void SetRumblePaused(bool paused);

    void OnKey(Platform::KeyCode key, bool down, bool repeat) override;
    void OnMouseButton(Platform::MouseButton button, bool down) override;
    void OnMouseMove(int x, int y) override;
    void OnWheel(float notches) override;
    void OnFocus(bool inFront) override;

private:
    struct sPadSlot
    {
        PadInputController controller;
        RumbleStack rumbles;
        bool connected = false;
    };

    void Run(const std::stop_token& stop);
    void PollPads();
    /// Answers the strength of its rumble.
    float UpdateSlot(std::uint32_t slot, const std::optional<Platform::sPadState>& polled);
    void AddPointer(sControllerState& state) const;
    void PostFromKeyboard(EventKind kind, std::uint32_t key, float value = 0.0f);
    /// Under the lock.
    void Post(const sInputEvent& event);

    AppMessageBus& bus;

    // The main thread's alone.
    KeyboardInputController keyboard;
    bool rumbleAllowed = false;
    std::optional<Vect2> pointer;
    AABB viewport{{}, {kReferenceWidth, kReferenceHeight}};

    mutable std::mutex mutex; ///< Guards the members from here to `windowInFront`.
    std::array<sPadSlot, Platform::Gamepads::kSlots> pads;
    std::uint32_t currentSlot = kKeyboardSlot;
    bool windowInFront = true;
    bool rumblePaused = false;

    std::optional<Platform::Gamepads> gamepads;
    std::optional<cThread> thread;
};

} // namespace Input
