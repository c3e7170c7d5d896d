#include "screens/frontend/MenuCodeSequence.h"

#include "input/InputEvent.h"
#include "input/KeyIds.h"
#include "platform/window/Gamepads.h"

using Input::EventKind;
using Input::KeyId;
using Platform::PadKey;

namespace
{

std::uint32_t PadDirection(std::uint32_t key)
{
    switch (PadKey(key))
    {
    case PadKey::StickUp:
        return MenuCodeSequence::kUp;
    case PadKey::StickDown:
        return MenuCodeSequence::kDown;
    case PadKey::StickRight:
        return MenuCodeSequence::kRight;
    case PadKey::StickLeft:
        return MenuCodeSequence::kLeft;
    default:
        return key;
    }
}

std::uint32_t KeyDirection(std::uint32_t key)
{
    switch (KeyId(key))
    {
    case KeyId::Up:
        return MenuCodeSequence::kUp;
    case KeyId::Left:
        return MenuCodeSequence::kLeft;
    case KeyId::Right:
        return MenuCodeSequence::kRight;
    case KeyId::Down:
        return MenuCodeSequence::kDown;
    default:
        return key;
    }
}

} // namespace

std::uint32_t MenuCodeSequence::NormaliseDirectionCode(const Input::sInputEvent& event)
{
    if (Input::IsControllerEvent(event))
        return PadDirection(event.key);
    if (Input::IsKeyboardEvent(event))
        return KeyDirection(event.key);
    return 0;
}

bool MenuCodeSequence::Feed(const Input::sInputEvent& event)
{
    if (done || (event.kind != EventKind::PadRelease && event.kind != EventKind::KeyRelease))
        return false;
    if (NormaliseDirectionCode(event) != kSequence[entered.size()])
    {
        entered.clear();
        return false;
    }
    entered.push_back(kSequence[entered.size()]);
    done = entered.size() == kSequence.size();
    return done;
}
