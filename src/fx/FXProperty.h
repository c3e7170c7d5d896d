#pragma once

#include "fx/FXFormat.h"

#include <cstdint>

namespace FX
{

enum class PropertyKind : std::uint32_t
{
    Absent = 0,
    Constant = 1,
    Lerp = 2,
    Keyframed = 3,
};

/// An animated float or colour. It is a plain value without virtual calls, since every particle evaluates seven.
template <class T>
struct FXProperty
{
    /// False when the property is absent, which leaves `value` alone, and outside its keys, which gives the nearest.
    bool Evaluate(float time, T& value) const
    {
        switch (kind)
        {
        case PropertyKind::Constant:
            value = from;
            return true;
        case PropertyKind::Lerp:
            value = Math::Lerp(from, to, time);
            return true;
        case PropertyKind::Keyframed:
            return curve.Evaluate(time, value);
        default:
            return false;
        }
    }

    T ValueAt(float time, T fallback = {}) const
    {
        Evaluate(time, fallback);
        return fallback;
    }

    /// Reads the kind and its payload, from a file or from what `Pack` wrote. Storage for keys is kept.
    void Load(BinaryReader& reader)
    {
        kind = reader.Read<PropertyKind>();
        if (kind == PropertyKind::Constant || kind == PropertyKind::Lerp)
            ReadValue(reader, from);
        else if (kind == PropertyKind::Keyframed)
            ReadKeys(reader, curve);
        else
            kind = PropertyKind::Absent;
        if (kind == PropertyKind::Lerp)
            ReadValue(reader, to);
    }

    void Pack(BinaryWriter& writer) const
    {
        writer.Write(kind);
        if (kind == PropertyKind::Constant || kind == PropertyKind::Lerp)
            WriteValue(writer, from);
        if (kind == PropertyKind::Lerp)
            WriteValue(writer, to);
        if (kind == PropertyKind::Keyframed)
            WriteKeys(writer, curve);
    }

    PropertyKind kind = PropertyKind::Absent;
    T from{}; ///< Also a constant's value.
    T to{};
    Curve<T> curve{};
};

using FloatProperty = FXProperty<float>;
using ColourProperty = FXProperty<Colour32>;

inline constexpr Colour32 kOpaqueWhite = kWhite.ToBytes();

} // namespace FX
