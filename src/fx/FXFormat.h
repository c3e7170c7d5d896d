#pragma once

#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/Curve.h"
#include "util/Vect3.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

/// What the reader and the writer of effect files share. docs/formats.md has the layout.
namespace FX
{

inline constexpr std::string_view kFileMagic = "SHFX";
inline constexpr std::int32_t kFileVersion = 8;

/// The first version that has each of these.
inline constexpr std::int32_t kVersionWithBeamWindow = 5;
inline constexpr std::int32_t kVersionWithBounds = 6;
inline constexpr std::int32_t kVersionWithTechnique = 7;
inline constexpr std::int32_t kVersionWithSpeeds = 8;

inline constexpr std::size_t kMaxNameLength = 255;
inline constexpr std::size_t kMaxImageNameLength = 127;
inline constexpr std::size_t kMaxFontNameLength = 63;
inline constexpr int kMaxNodeDepth = 64;

inline constexpr std::string_view kStaticTextureKind = "Static Texture";
inline constexpr std::string_view kAnimatedTextureKind = "Animated Texture";
inline constexpr std::string_view kErosionTextureKind = "Erosion Texture";

inline constexpr std::string_view kDefaultShader = "default.fxc";
inline constexpr std::string_view kErosionShader = "Erosion.fxc";
inline constexpr std::string_view kParticleShader = "Particle.fxc";
inline constexpr std::string_view kParticleErodeShader = "ParticleAlphaErode.fxc";

using ColourKeys = Curve<Colour>;

/// True between two keys; outside them it gives the nearest. An empty list leaves `colour` alone.
inline bool SampleColourKeys(const ColourKeys& keys, float time, Colour& colour)
{
    return keys.Evaluate(time, colour);
}

inline std::string_view ReadName(BinaryReader& reader, std::size_t maxLength = kMaxNameLength)
{
    const std::string_view name = reader.ReadStringView();
    return name.size() <= maxLength || reader.Fail("a name is too long") ? name : std::string_view();
}

template <class T>
void ReadValue(BinaryReader& reader, T& value)
{
    value = reader.Read<T>();
}

inline void ReadValue(BinaryReader& reader, Colour32& value)
{
    value = reader.ReadColour32();
}

template <class T>
void WriteValue(BinaryWriter& writer, const T& value)
{
    writer.Write(value);
}

inline void WriteValue(BinaryWriter& writer, Colour32 value)
{
    writer.WriteColour32(value);
}

/// Keeps the curve's storage.
template <class T>
void ReadKeys(BinaryReader& reader, Curve<T>& curve, std::uint32_t count)
{
    curve.keys.resize(reader.CheckCount(count, sizeof(float) + sizeof(T)));
    for (auto& key : curve.keys)
    {
        key.time = reader.ReadF32();
        ReadValue(reader, key.value);
    }
}

template <class T>
void ReadKeys(BinaryReader& reader, Curve<T>& curve)
{
    ReadKeys(reader, curve, reader.ReadU32());
}

/// A count that is stored with a sign; below zero it means none.
inline std::uint32_t ReadSignedCount(BinaryReader& reader)
{
    return static_cast<std::uint32_t>(std::max(reader.ReadI32(), 0));
}

inline void ReadColourKeys(BinaryReader& reader, ColourKeys& keys)
{
    ReadKeys(reader, keys, ReadSignedCount(reader));
}

template <class T>
void WriteKeys(BinaryWriter& writer, const Curve<T>& curve)
{
    writer.WriteCount(curve.keys.size());
    for (const auto& key : curve.keys)
    {
        writer.WriteF32(key.time);
        WriteValue(writer, key.value);
    }
}

} // namespace FX
