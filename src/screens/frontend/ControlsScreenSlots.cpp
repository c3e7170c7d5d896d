// The controls screen's key slots: what each one binds, what its labels show, and the rules of a new key.
#include "screens/frontend/ControlsScreen.h"

#include "platform/window/WindowEvents.h"

#include <optional>
#include <string>

using Input::GameControl;
using Input::KeyId;
using Platform::MouseButton;

namespace
{

constexpr Colour32 kSlotWhite{255, 255, 255, 255};
constexpr Colour32 kSlotRed{255, 0, 0, 255};
constexpr cHashedString kEmptyBindingText{0x885C3F10u};
constexpr cHashedString kWaitingText{0x55AA3343u};
/// Binds the pointer's throw in place of a game control.
constexpr std::size_t kClickToThrowSlot = 10;

struct sSlotInfo
{
    const char* name; ///< Of its button; the labels take the name without "Btn".
    GameControl control;
    std::optional<KeyId> fixedKey;
    std::optional<MouseButton> fixedMouse;
    bool required; ///< Accept waits until it is bound.
};

constexpr std::array<sSlotInfo, ControlsScreen::kSlotCount> kSlots{{
    {"moveUpBtn", GameControl::Up, KeyId::Up, {}, false},
    {"moveDownBtn", GameControl::Down, KeyId::Down, {}, false},
    {"moveLeftBtn", GameControl::Left, KeyId::Left, {}, false},
    {"moveRightBtn", GameControl::Right, KeyId::Right, {}, false},
    {"runBtn", GameControl::Run, {}, {}, true},
    {"jumpBtn", GameControl::Jump, {}, {}, true},
    {"throwBtn", GameControl::Throw, {}, {}, true},
    {"useBtn", GameControl::Use, {}, MouseButton::Right, true},
    {"grappleBtn", GameControl::Hook, {}, MouseButton::Right, false},
    {"attackBtn", GameControl::Attack, {}, MouseButton::Left, false},
    {"clickToThrowBtn", GameControl::Throw, {}, {}, false},
    {"focusBtn", GameControl::Sneak, {}, {}, true},
    {"item1Btn", GameControl::Item1, {}, MouseButton::Middle, true},
    // The second to fourth item slots bind these controls, in this order.
    {"item2Btn", GameControl::Item3, {}, MouseButton::Middle, true},
    {"item3Btn", GameControl::Item4, {}, MouseButton::Middle, true},
    {"item4Btn", GameControl::Item2, {}, MouseButton::Middle, true},
    {"mapBtn", GameControl::Map, {}, {}, true},
}};

std::string LabelName(const char* buttonName, const char* suffix)
{
    std::string name(buttonName);
    name.resize(name.size() - 3);
    return name + suffix;
}

/// The fixed glyph, then, when there are both, " ◀▶ ", then the bound key's glyph.
std::wstring BindingText(const sSlotInfo& info, KeyId bound)
{
    std::wstring fixed;
    if (info.fixedKey)
        Input::AppendKeyGlyph(*info.fixedKey, fixed);
    else if (info.fixedMouse)
        Input::AppendMouseGlyph(*info.fixedMouse, fixed);
    std::wstring key;
    if (bound != KeyId::None)
        Input::AppendKeyGlyph(bound, key);
    if (!fixed.empty() && !key.empty())
        fixed += L" \u25C0\u25B6 ";
    return fixed + key;
}

} // namespace

void ControlsScreen::BindSlots()
{
    for (std::size_t i = 0; i < kSlotCount; ++i)
    {
        sSlot& slot = slots[i];
        slot.button.onClick = [this, i](UI::Button&, const Input::sInputEvent& event) { OnKeyClicked(i, event); };
        slot.button.onFocusGained = [this, i](std::uint32_t) { OnKeyFocusGained(i); };
        slot.button.onFocusLost = [this, i](std::uint32_t) { OnKeyFocusLost(i); };
        keyboardGroup.BindChild(slot.button, kSlots[i].name);
        keyboardGroup.BindChild(slot.name, LabelName(kSlots[i].name, "Txt").c_str());
        keyboardGroup.BindChild(slot.key, LabelName(kSlots[i].name, "Key").c_str());
    }
}

Input::sBinding& ControlsScreen::Entry(std::size_t slot)
{
    return slot == kClickToThrowSlot ? edited.extras[0] : edited[kSlots[slot].control];
}

void ControlsScreen::UpdateSlotLabels()
{
    for (std::size_t i = 0; i < kSlotCount; ++i)
    {
        const Input::sBinding& entry = Entry(i);
        const KeyId bound = entry.source == Input::BindingSource::Keyboard
                                ? Input::KeyIdFromVirtualKey(Platform::KeyCode(entry.code))
                                : KeyId::None;
        const std::wstring text = BindingText(kSlots[i], bound);
        slots[i].key.SetText(text.empty() ? LocString::LocStringByHash(kEmptyBindingText) : LocString::FromWide(text));
    }
}

void ControlsScreen::ColourSlot(std::size_t slot, const Colour32& colour)
{
    slots[slot].name.SetColour(colour);
    slots[slot].key.SetColour(colour);
}

void ControlsScreen::UpdateSlotColours()
{
    bool complete = true;
    for (std::size_t i = 0; i < kSlotCount; ++i)
    {
        if (!kSlots[i].required)
            continue;
        const bool bound = Entry(i).source != Input::BindingSource::Unbound;
        ColourSlot(i, bound ? kSlotWhite : kSlotRed);
        complete = complete && bound;
    }
    acceptBtn.SetEnabled(complete);
}

void ControlsScreen::OnKeyFocusGained(std::size_t slot)
{
    ColourSlot(slot, kSlotRed);
}

void ControlsScreen::OnKeyFocusLost(std::size_t slot)
{
    ColourSlot(slot, kSlotWhite);
    UpdateSlotColours();
}

void ControlsScreen::OnKeyClicked(std::size_t slot, const Input::sInputEvent& event)
{
    if (Input::IsControllerEvent(event))
        return;
    slots[slot].key.SetText(LocString::LocStringByHash(kWaitingText));
    captureSlot = std::int32_t(slot);
}

bool ControlsScreen::IsKeyAllowed(KeyId key)
{
    switch (key)
    {
    case KeyId::None:
    case KeyId::Enter:
    case KeyId::Escape:
    case KeyId::Backspace:
    case KeyId::Up:
    case KeyId::Left:
    case KeyId::Right:
    case KeyId::Down:
        return false;
    default:
        break;
    }
    std::wstring glyph;
    return Input::AppendKeyGlyph(key, glyph);
}

bool ControlsScreen::ApplyKey(std::size_t slot, KeyId key)
{
    Input::sBinding& entry = Entry(slot);
    if (key == KeyId::None)
    {
        if (entry.source != Input::BindingSource::Unbound)
        {
            changed = true;
            entry.source = Input::BindingSource::Unbound;
            UpdateSlotColours();
        }
        return true;
    }
    const Platform::KeyCode code = IsKeyAllowed(key) ? Input::VirtualKeyFromKeyId(key) : Platform::KeyCode::None;
    if (code == Platform::KeyCode::None)
        return false;
    const Input::sBinding binding{Input::BindingSource::Keyboard, std::int32_t(code)};
    if (entry == binding)
        return true;
    changed = true;
    edited.Unbind(binding);
    entry = binding;
    UpdateSlotColours();
    return true;
}
