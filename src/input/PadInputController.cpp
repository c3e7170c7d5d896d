#include "input/PadInputController.h"

#include "input/KeyIds.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/FileSystem.h"
#include "util/Log.h"

#include <cmath>
#include <utility>

namespace Input
{
namespace
{

using Platform::PadKey;
using Platform::sPadState;

constexpr const char* kSettingsPath = "users/controller_settings.bin";
constexpr std::string_view kSettingsMagic = "VPAD";

constexpr float kDeadZone = 0.15f;
constexpr float kFirstRepeatSeconds = 0.4f;
constexpr float kRepeatSeconds = 0.1f;

ControlBindings DefaultBindings()
{
    using enum GameControl;
    constexpr std::pair<GameControl, PadKey> kKeys[] = {
        {Jump, PadKey::A},
        {Use, PadKey::B},
        {Attack, PadKey::X},
        {Throw, PadKey::Y},
        {Aim, PadKey::LeftShoulder},
        {Hook, PadKey::RightShoulder},
        {Sneak, PadKey::LeftTrigger},
        {Run, PadKey::RightTrigger},
        {Skill1, PadKey::LeftStickPress},
        {Skill2, PadKey::RightStickPress},
        // Each direction picks the item place that lies that way.
        {Item1, PadKey::DpadUp},
        {Item2, PadKey::DpadDown},
        {Item3, PadKey::DpadLeft},
        {Item4, PadKey::DpadRight},
        {Map, PadKey::Back},
        {Pause, PadKey::Start},
    };

    ControlBindings bindings;
    for (const auto& [control, key] : kKeys)
        bindings[control] = {BindingSource::PadKey, std::int32_t(key)};
    for (int axis = 0; axis < kAxisCount; ++axis)
        bindings.axes[axis] = {BindingSource::PadAxis, axis};
    return bindings;
}

bool IsPadKey(const sBinding& binding)
{
    return binding.source == BindingSource::PadKey && binding.code >= int(PadKey::A) &&
           binding.code <= int(PadKey::StickLeft);
}

bool IsPadAxis(const sBinding& binding)
{
    return binding.source == BindingSource::PadAxis && binding.code >= 0 && binding.code < kAxisCount;
}

} // namespace

PadInputController::PadInputController() : ControllerInterface(DefaultBindings()) {}

void PadInputController::AppendAxisGlyphs(Axis axis, std::wstring& glyphs) const
{
    constexpr PadKey kPictures[kAxisCount] = {PadKey::LeftStickPress,  PadKey::LeftStickPress, PadKey::RightStickPress,
                                              PadKey::RightStickPress, PadKey::LeftTrigger,    PadKey::RightTrigger};
    if (axis < kAxisCount && IsPadAxis(GetBindings().axes[axis]))
        glyphs += wchar_t(kFirstGlyph + int(kPictures[GetBindings().axes[axis].code]));
}

void PadInputController::AppendButtonGlyphs(GameControl control, std::wstring& glyphs) const
{
    // The stick moves the player, so that a direction without a key of its own is the stick pushed that way.
    constexpr PadKey kStickPushed[] = {PadKey::StickUp, PadKey::StickDown, PadKey::StickLeft, PadKey::StickRight};
    const bool isDirection = control >= GameControl::Up && control <= GameControl::Right;
    if (control < GameControl::None && IsPadKey(GetBindings()[control]))
        glyphs += wchar_t(kFirstGlyph + GetBindings()[control].code);
    else if (isDirection)
        glyphs += wchar_t(kFirstGlyph + int(kStickPushed[int(control) - int(GameControl::Up)]));
}

void PadInputController::Update(const sPadState& polled, float dt, const KeyObserver& report)
{
    const std::uint32_t changed = polled.keys ^ current.keys;
    pressed |= changed & polled.keys;
    current = polled;

    untilRepeat = changed ? kFirstRepeatSeconds : untilRepeat - dt;
    const bool repeats = untilRepeat <= 0.0f;
    if (repeats)
        untilRepeat = kRepeatSeconds;

    for (auto key = PadKey::A; key <= PadKey::StickLeft; key = PadKey(int(key) + 1))
    {
        const bool down = polled.keys & sPadState::Bit(key);
        if (changed & sPadState::Bit(key))
            report(down ? EventKind::PadPress : EventKind::PadRelease, key);
        else if (down && repeats)
            report(EventKind::PadRepeat, key);
    }
}

void PadInputController::MergeInto(sControllerState& state) const
{
    for (std::size_t control = 0; control < GetBindings().controls.size(); ++control)
    {
        const sBinding& binding = GetBindings().controls[control];
        if (IsPadKey(binding) && ((current.keys | pressed) & sPadState::Bit(PadKey(binding.code))))
            ApplyControl(state, GameControl(control));
    }
    for (int axis = 0; axis < kAxisCount; ++axis)
    {
        const sBinding& binding = GetBindings().axes[axis];
        if (IsPadAxis(binding) && std::abs(current.axes[binding.code]) > kDeadZone)
            MergeAxis(state, Axis(axis), current.axes[binding.code]);
    }
}

ControlBindings LoadPadBindings()
{
    ControlBindings bindings = DefaultBindings();
    if (const Util::FileData file = Util::LoadFile(kSettingsPath))
    {
        BinaryReader reader(file.Bytes());
        if (!reader.ExpectMagic(kSettingsMagic) || !bindings.Deserialize(reader))
            LogError(LogChannel::Load, "'%s' is damaged; the pads keep their default bindings", kSettingsPath);
        return bindings;
    }

    BinaryWriter writer;
    writer.WriteMagic(kSettingsMagic);
    bindings.Serialize(writer);
    Util::SaveFile(kSettingsPath, writer.Bytes());
    return bindings;
}

} // namespace Input
