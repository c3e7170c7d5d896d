#include "platform/window/Gamepads.h"

#include "util/Log.h"

#include <SDL.h>
#include <algorithm>
#include <utility>

namespace Platform
{
namespace
{

constexpr float kPushedOver = 0.5f;
constexpr Uint32 kRumbleMilliseconds = 250;

constexpr std::pair<SDL_GameControllerButton, PadKey> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadKey::A},
    {SDL_CONTROLLER_BUTTON_B, PadKey::B},
    {SDL_CONTROLLER_BUTTON_X, PadKey::X},
    {SDL_CONTROLLER_BUTTON_Y, PadKey::Y},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadKey::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadKey::RightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadKey::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadKey::RightStickPress},
    {SDL_CONTROLLER_BUTTON_BACK, PadKey::Back},
    {SDL_CONTROLLER_BUTTON_START, PadKey::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadKey::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadKey::DpadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadKey::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadKey::DpadLeft},
};

struct sAxisKey
{
    SDL_GameControllerAxis axis;
    float direction;
    PadKey key;
};

constexpr sAxisKey kAxisKeys[] = {
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1.0f, PadKey::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f, PadKey::RightTrigger},
    {SDL_CONTROLLER_AXIS_LEFTY, 1.0f, PadKey::StickUp},
    {SDL_CONTROLLER_AXIS_LEFTY, -1.0f, PadKey::StickDown},
    {SDL_CONTROLLER_AXIS_LEFTX, 1.0f, PadKey::StickRight},
    {SDL_CONTROLLER_AXIS_LEFTX, -1.0f, PadKey::StickLeft},
};

SDL_GameController* AsPad(void* slot)
{
    return static_cast<SDL_GameController*>(slot);
}

float ReadAxis(SDL_GameController* pad, SDL_GameControllerAxis axis)
{
    const float value = std::max(SDL_GameControllerGetAxis(pad, axis) / float(SDL_JOYSTICK_AXIS_MAX), -1.0f);
    return axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY ? -value : value;
}

sPadState Read(SDL_GameController* pad)
{
    sPadState state;
    for (std::size_t axis = 0; axis < state.axes.size(); ++axis)
        state.axes[axis] = ReadAxis(pad, SDL_GameControllerAxis(axis));
    for (const auto& [button, key] : kButtons)
        if (SDL_GameControllerGetButton(pad, button))
            state.keys |= sPadState::Bit(key);
    for (const auto& [axis, direction, key] : kAxisKeys)
        if (state.axes[axis] * direction > kPushedOver)
            state.keys |= sPadState::Bit(key);
    return state;
}

} // namespace

Gamepads::Gamepads()
{
    // We poll from our own thread and decide for ourselves when the window is in front.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started)
        LogError(LogChannel::Game, "Pads cannot be used: %s", SDL_GetError());
}

Gamepads::~Gamepads()
{
    for (void* pad : pads)
        if (pad)
            SDL_GameControllerClose(AsPad(pad));
    if (started)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Rescan()
{
    if (!started)
        return;

    SDL_GameControllerUpdate();
    SDL_LockJoysticks();
    for (int device = 0; device < SDL_NumJoysticks(); ++device)
    {
        const auto freeSlot = std::ranges::find(pads, nullptr);
        const bool isOpen = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device)) != nullptr;
        if (freeSlot != pads.end() && !isOpen && SDL_IsGameController(device))
            *freeSlot = SDL_GameControllerOpen(device);
    }
    SDL_UnlockJoysticks();
}

std::array<std::optional<sPadState>, Gamepads::kSlots> Gamepads::Poll()
{
    std::array<std::optional<sPadState>, kSlots> states;
    if (std::ranges::count(pads, nullptr) < kSlots)
        SDL_GameControllerUpdate();

    for (int slot = 0; slot < kSlots; ++slot)
    {
        if (pads[slot] && !SDL_GameControllerGetAttached(AsPad(pads[slot])))
            SDL_GameControllerClose(AsPad(std::exchange(pads[slot], nullptr)));
        if (pads[slot])
            states[slot] = Read(AsPad(pads[slot]));
    }
    return states;
}

void Gamepads::SetRumble(int slot, float strength)
{
    const auto speed = Uint16(strength > 0.0f ? std::min(strength, 1.0f) * SDL_MAX_UINT16 : 0.0f);
    if (pads[slot])
        SDL_GameControllerRumble(AsPad(pads[slot]), speed, speed, kRumbleMilliseconds);
}

} // namespace Platform
