#include "platform/window/WindowEvents.h"

#include <SDL.h>

namespace Platform
{
namespace
{

/// Keys that follow one another in both numberings.
struct sKeyRun
{
    SDL_Keycode first;
    KeyCode code;
    int length = 1;
};

constexpr sKeyRun kKeyRuns[] = {
    {SDLK_a, KeyCode::A, 26},
    {SDLK_0, KeyCode::Digit0, 10},
    {SDLK_F1, KeyCode::F1, 12},
    {SDLK_F13, KeyCode::F1 + 12, 3},
    {SDLK_KP_0, KeyCode::Numpad0},
    {SDLK_KP_1, KeyCode::Numpad0 + 1, 9},
    {SDLK_RETURN, KeyCode::Enter},
    {SDLK_KP_ENTER, KeyCode::Enter},
    {SDLK_LSHIFT, KeyCode::Shift},
    {SDLK_RSHIFT, KeyCode::Shift},
    {SDLK_LCTRL, KeyCode::Control},
    {SDLK_RCTRL, KeyCode::Control},
    {SDLK_LALT, KeyCode::Alt},
    {SDLK_RALT, KeyCode::Alt},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_CAPSLOCK, KeyCode::CapsLock},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_PRINTSCREEN, KeyCode::PrintScreen},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_END, KeyCode::End},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_LEFT, KeyCode::Left},
    {SDLK_UP, KeyCode::Up},
    {SDLK_RIGHT, KeyCode::Right},
    {SDLK_DOWN, KeyCode::Down},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_SEMICOLON, KeyCode::Semicolon},
    {SDLK_EQUALS, KeyCode::Equals},
    {SDLK_COMMA, KeyCode::Comma, 4},
    {SDLK_BACKQUOTE, KeyCode::Backquote},
    {SDLK_LEFTBRACKET, KeyCode::LeftBracket, 3},
    {SDLK_QUOTE, KeyCode::Quote},
};

KeyCode FindKeyCode(SDL_Keycode symbol)
{
    for (const sKeyRun& run : kKeyRuns)
        if (symbol >= run.first && symbol < run.first + run.length)
            return run.code + (symbol - run.first);
    return KeyCode::None;
}

/// A layout whose letters or digits we have no code for gets those of the key's position.
KeyCode ToKeyCode(const SDL_Keysym& key)
{
    if (const KeyCode code = FindKeyCode(key.sym); code != KeyCode::None)
        return code;
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return KeyCode::A + (key.scancode - SDL_SCANCODE_A);
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_0)
        return KeyCode::Digit0 + (key.scancode - SDL_SCANCODE_1 + 1) % 10;
    return KeyCode::None;
}

void Deliver(const SDL_Event& event, WindowListener& listener)
{
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const KeyCode key = ToKeyCode(event.key.keysym); key != KeyCode::None)
            listener.OnKey(key, event.type == SDL_KEYDOWN, event.key.repeat != 0);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button <= SDL_BUTTON_RIGHT)
            listener.OnMouseButton(MouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEMOTION:
        listener.OnMouseMove(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEWHEEL:
        listener.OnWheel(event.wheel.preciseY);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            listener.OnFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    }
}

} // namespace

bool PumpEvents(WindowListener& listener)
{
    for (SDL_Event event; SDL_PollEvent(&event);)
    {
        if (event.type == SDL_QUIT)
            return false;
        Deliver(event, listener);
    }
    return true;
}

} // namespace Platform
