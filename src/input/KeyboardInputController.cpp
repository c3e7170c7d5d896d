#include "input/KeyboardInputController.h"

#include "input/KeyIds.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Input
{
namespace
{

using Platform::KeyCode;
using Platform::MouseButton;

constexpr sBinding Key(auto code)
{
    return {BindingSource::Keyboard, std::int32_t(code)};
}

} // namespace

ControlBindings KeyboardDefaultBindings()
{
    using enum GameControl;
    constexpr std::pair<GameControl, sBinding> kKeys[] = {
        {Up, Key('W')},
        {Down, Key('S')},
        {Left, Key('A')},
        {Right, Key('D')},
        {Use, Key('E')},
        {Throw, Key('F')},
        {Hook, Key('Q')},
        {Jump, Key(KeyCode::Space)},
        // Key N is the controls screen's "Item N", which walks the item places as the wheel does.
        {Item1, Key('1')},
        {Item3, Key('2')},
        {Item4, Key('3')},
        {Item2, Key('4')},
        {Map, Key(KeyCode::Tab)},
        {Run, Key(KeyCode::Shift)},
        {Sneak, Key(KeyCode::Control)},
        {Pause, Key(KeyCode::Escape)},
    };

    ControlBindings bindings;
    for (const auto& [control, key] : kKeys)
        bindings[control] = key;
    return bindings;
}

namespace
{

sBinding ArrowFor(GameControl control)
{
    constexpr KeyCode kArrows[] = {KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right};
    const bool moves = control >= GameControl::Up && control <= GameControl::Right;
    return moves ? Key(kArrows[int(control) - int(GameControl::Up)]) : sBinding{};
}

bool IsKey(const sBinding& binding)
{
    return binding.source == BindingSource::Keyboard && binding.code >= 0 && binding.code < Platform::kKeyCodeCount;
}

} // namespace

bool CanMoveAndPause(const ControlBindings& bindings)
{
    using enum GameControl;
    const bool moves = std::ranges::any_of(std::array{Up, Down, Left, Right},
                                           [&](GameControl control) { return IsKey(bindings[control]); });
    return moves && IsKey(bindings[Pause]);
}

KeyboardInputController::KeyboardInputController() : ControllerInterface(KeyboardDefaultBindings()) {}

void KeyboardInputController::AppendAxisGlyphs(Axis axis, std::wstring& glyphs) const
{
    if (axis != kLeftX && axis != kLeftY)
        return;
    AppendButtonGlyphs(axis == kLeftX ? GameControl::Right : GameControl::Down, glyphs);
    AppendButtonGlyphs(axis == kLeftX ? GameControl::Left : GameControl::Up, glyphs);
}

void KeyboardInputController::AppendButtonGlyphs(GameControl control, std::wstring& glyphs) const
{
    if (control < GameControl::None && IsKey(GetBindings()[control]))
        AppendKeyGlyph(KeyIdFromVirtualKey(KeyCode(GetBindings()[control].code)), glyphs);
    else if (control == GameControl::Attack)
        AppendMouseGlyph(MouseButton::Left, glyphs);
}

GameControl KeyboardInputController::GetControlForKey(KeyId key) const
{
    const KeyCode code = VirtualKeyFromKeyId(key);
    if (code == KeyCode{})
        return GameControl::None;
    return FindControl({BindingSource::Keyboard, std::int32_t(code)});
}

void KeyboardInputController::SetKey(KeyCode key, bool down)
{
    held.keys[std::size_t(key)] = down;
    if (down)
        pressed.keys.set(std::size_t(key));
}

void KeyboardInputController::SetMouseButton(MouseButton button, bool down)
{
    held.mouse[std::size_t(button)] = down;
    if (down)
        pressed.mouse.set(std::size_t(button));
}

void KeyboardInputController::ReleaseAll()
{
    held = pressed = {};
}

void KeyboardInputController::MergeInto(sControllerState& state) const
{
    for (auto control = GameControl::Throw; control < GameControl::None; control = GameControl(int(control) + 1))
        if (IsActive(GetBindings()[control]) || IsActive(ArrowFor(control)))
            ApplyControl(state, control);

    const std::pair<bool, PointerFlag> flags[] = {{IsActive(MouseButton::Left), PointerFlag::ButtonA},
                                                  {IsActive(MouseButton::Right), PointerFlag::ButtonB},
                                                  {IsActive(GetBindings().extras[0]), PointerFlag::ModifierA},
                                                  {IsActive(GetBindings().extras[1]), PointerFlag::ModifierB}};
    for (const auto& [active, flag] : flags)
        if (active)
            state.SetFlag(flag);
}

bool KeyboardInputController::IsActive(const sBinding& binding) const
{
    return IsKey(binding) && (held.keys[binding.code] || pressed.keys[binding.code]);
}

bool KeyboardInputController::IsActive(MouseButton button) const
{
    return held.mouse[std::size_t(button)] || pressed.mouse[std::size_t(button)];
}

} // namespace Input
