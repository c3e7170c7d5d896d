#pragma once

#include "input/InputThread.h"
#include "support/Process.h"
#include "util/AppMessageBus.h"
#include "util/StartupOptions.h"

#include <SDL.h>

#include <optional>

/// SDL's virtual game controller, plugged in under a fresh input thread that looks at the pads as the game's does and
/// posts on `bus`. What the thread posts is the caller's to deliver.
class VirtualPad
{
public:
    VirtualPad(std::optional<Input::cInputThreadPC>& input, AppMessageBus& bus) : input(input)
    {
        StartupOptions().noController = false;
        input.reset();
        input.emplace(bus);
        SDL_VirtualJoystickDesc description{SDL_VIRTUAL_JOYSTICK_DESC_VERSION, SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                            SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX};
        device = SDL_JoystickAttachVirtualEx(&description);
        connected = device >= 0 && Eventually([&] { return !input->IsKeyboardOnly(); });
    }
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    /// Plugged in, and seen by the input thread.
    bool IsConnected() const { return connected; }
    /// Takes it out; true once the input thread has seen it go.
    bool Unplug()
    {
        if (device < 0)
            return true;
        SDL_JoystickDetachVirtual(std::exchange(device, -1));
        connected = false;
        return Eventually([&] { return input->IsKeyboardOnly(); });
    }

private:
    std::optional<Input::cInputThreadPC>& input;
    int device = -1;
    bool connected = false;
};
