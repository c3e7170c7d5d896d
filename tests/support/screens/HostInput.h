#pragma once

#include "input/InputEvent.h"
#include "input/KeyIds.h"
#include "screens/frontend/UIHost.h"
#include "util/Message.h"

/// Hands the event to the host as the application's input message.
inline void SendInput(cUIHost& host, const Input::sInputEvent& event)
{
    sMessage message(MessageType::InputEvent);
    message.SetPayload(event);
    host.OnMessage(message);
}

/// A key of the keyboard, pressed or released by user 0.
inline Input::sInputEvent KeyboardEvent(Input::EventKind kind, Input::KeyId key)
{
    return {.kind = kind, .user = 0, .slot = Input::kKeyboardSlot, .key = std::uint32_t(key)};
}
