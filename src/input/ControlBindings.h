#pragma once

#include "input/ControllerState.h"

#include <array>
#include <cstdint>

class BinaryReader;
class BinaryWriter;

namespace Input
{

enum class BindingSource : std::uint32_t
{
    Unbound = 0,
    Keyboard = 1, ///< The code is a `KeyCode`.
    PadKey = 2,
    PadAxis = 3,
};

struct sBinding
{
    bool operator==(const sBinding&) const = default;

    BindingSource source = BindingSource::Unbound;
    std::int32_t code = -1;
};

/// What one kind of controller has bound to each game control.
struct ControlBindings
{
    sBinding& operator[](GameControl control) { return controls[std::size_t(control)]; }
    const sBinding& operator[](GameControl control) const { return controls[std::size_t(control)]; }
    bool operator==(const ControlBindings&) const = default;

    /// Whatever has this key, or this source when it is `Unbound`, loses it: the controls, the axes, then the extras.
    void Unbind(const sBinding& binding);

    void Serialize(BinaryWriter& writer) const;

    /// False, with nothing changed, for another version or too few bytes.
    bool Deserialize(BinaryReader& reader);

    std::array<sBinding, 3> extras; ///< The first two make pointer buttons A and B throw.
    std::array<sBinding, std::size_t(GameControl::None)> controls;
    std::array<sBinding, kAxisCount> axes;
};

} // namespace Input
