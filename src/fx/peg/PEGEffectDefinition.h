#pragma once

#include "sim/core/Value.h"
#include "util/Colour.h"
#include "util/Curve.h"
#include "util/HashedString.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class BinaryReader;

/// Names of the parameters that the engine reads.
namespace PEGParameter
{
inline constexpr cHashedString kTextureBank = "TextureBank"_hash;
inline constexpr cHashedString kTextureName = "texturename"_hash;
inline constexpr cHashedString kBlendMode = "blendmode"_hash;
inline constexpr cHashedString kItem = "gameitem"_hash;
inline constexpr cHashedString kPosition = "position"_hash;
inline constexpr cHashedString kMaxDistance = "maxdistance"_hash;
} // namespace PEGParameter

/// Keys of an emitter's curves. What the other float curves mean is up to whoever reads the emitter.
namespace PEGCurve
{
inline constexpr std::uint32_t kColour = 3;
inline constexpr std::uint32_t kProximityA = 6;
inline constexpr std::uint32_t kProximityB = 7;
inline constexpr std::uint32_t kTint = 8;
inline constexpr std::uint32_t kGlow = 32;
inline constexpr std::uint32_t kEndOfCurves = 255;

constexpr bool IsColour(std::uint32_t key)
{
    return key == kColour || key == kTint || key == kGlow;
}
} // namespace PEGCurve

/// Three named values; a slot without a name is free.
struct sPEGParameters
{
    static constexpr std::size_t kCount = 3;

    struct sSlot
    {
        cHashedString name;
        sValue value;
    };

    const sValue* Find(cHashedString name) const;
    /// A fourth name is dropped.
    void Set(cHashedString name, const sValue& value);

    std::array<sSlot, kCount> slots;
};

/// A file may hold other kinds, which nothing reads.
enum class PEGEmitterKind : std::uint32_t
{
    Properties = 0, ///< Tints and render parameters.
    Overlay = 1,    ///< An image over the whole screen.
    Proximity = 2,
};

struct PEGEmitter
{
    /// False, with `value` left alone, when the emitter has no such curve or the curve has no keys.
    bool Sample(std::uint32_t key, float time, float& value) const;
    bool Sample(std::uint32_t key, float time, Colour& value) const;

    PEGEmitterKind kind = PEGEmitterKind::Properties;
    std::map<std::uint32_t, FloatCurve> floatCurves;
    std::map<std::uint32_t, Curve<Colour>> colourCurves;
    sPEGParameters parameters;
};

/// Any other value counts as `Plain`.
enum class PEGTimeMode : std::uint32_t
{
    Plain = 0, ///< Ends after its duration.
    Wrap = 1,
    Clamp = 2,
};

/// A flat effect: curves and parameters that change how something else is drawn.
class PEGEffectDefinition
{
public:
    static constexpr std::string_view kFileMagic = "PGFX";
    static constexpr std::uint32_t kFileVersion = 1;
    /// The type of a parameter that the file holds as a text, and that becomes a hash.
    static constexpr ValueType kTextValueType{7};
    static constexpr cHashedString kNoTimeValue{0xFFFFFFFF};

    explicit PEGEffectDefinition(std::string path) : name(std::move(path)) {}
    PEGEffectDefinition(const PEGEffectDefinition&) = delete;
    PEGEffectDefinition& operator=(const PEGEffectDefinition&) = delete;
    ~PEGEffectDefinition();

    /// On false, the reader holds the reason.
    bool Load(BinaryReader& reader);

    /// An age in durations, wrapped or clamped as the time mode says.
    float Normalise(float age) const;

    std::string name;
    cHashedString timeValue = kNoTimeValue; ///< The owner's value that stands in for the age.
    float duration = 0.0f;
    PEGTimeMode timeMode = PEGTimeMode::Plain;
    std::vector<PEGEmitter> emitters;

private:
    void ReadParameters(BinaryReader& reader, sPEGParameters& parameters);
    sValue ReadParameterValue(BinaryReader& reader, cHashedString parameter);
    void LoadTextureBank(std::string_view bank);

    std::vector<cHashedString> textureBanks;
};
