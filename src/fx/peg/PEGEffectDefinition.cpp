#include "fx/peg/PEGEffectDefinition.h"

#include "fx/FXFormat.h"
#include "resources/TextureBankManager.h"
#include "util/Path.h"

#include <algorithm>
#include <cmath>

namespace
{

/// Its kind, the end of its curves and its count of parameters.
constexpr std::size_t kSmallestEmitterSize = 3 * sizeof(std::uint32_t);

template <class Curves, class T>
bool SampleCurve(const Curves& curves, std::uint32_t key, float time, T& value)
{
    const auto curve = curves.find(key);
    if (curve == curves.end() || curve->second.IsEmpty())
        return false;
    curve->second.Evaluate(time, value);
    return true;
}

void ReadCurves(BinaryReader& reader, PEGEmitter& emitter)
{
    for (auto key = reader.ReadU32(); reader.Ok() && key != PEGCurve::kEndOfCurves; key = reader.ReadU32())
    {
        if (PEGCurve::IsColour(key))
            FX::ReadColourKeys(reader, emitter.colourCurves[key]);
        else
            FX::ReadKeys(reader, emitter.floatCurves[key], FX::ReadSignedCount(reader));
    }
}

} // namespace

const sValue* sPEGParameters::Find(cHashedString name) const
{
    const auto slot = std::ranges::find(slots, name, &sSlot::name);
    return slot != slots.end() ? &slot->value : nullptr;
}

void sPEGParameters::Set(cHashedString name, const sValue& value)
{
    auto slot = std::ranges::find(slots, name, &sSlot::name);
    if (slot == slots.end())
        slot = std::ranges::find(slots, cHashedString{}, &sSlot::name);
    if (slot != slots.end())
        *slot = {name, value};
}

bool PEGEmitter::Sample(std::uint32_t key, float time, float& value) const
{
    return SampleCurve(floatCurves, key, time, value);
}

bool PEGEmitter::Sample(std::uint32_t key, float time, Colour& value) const
{
    return SampleCurve(colourCurves, key, time, value);
}

PEGEffectDefinition::~PEGEffectDefinition()
{
    for (const cHashedString bank : textureBanks)
        Rendering::TextureBankManager::Instance().Release(bank);
}

bool PEGEffectDefinition::Load(BinaryReader& reader)
{
    if (!reader.ExpectMagic(kFileMagic) || reader.ReadU32() != kFileVersion)
        return reader.Fail("unknown version");

    if (const std::string_view valueName = FX::ReadName(reader); !valueName.empty())
        timeValue = cHashedString(valueName);
    duration = reader.ReadF32();
    timeMode = reader.Read<PEGTimeMode>();

    emitters.resize(reader.ReadCount(kSmallestEmitterSize));
    for (PEGEmitter& emitter : emitters)
    {
        emitter.kind = reader.Read<PEGEmitterKind>();
        ReadCurves(reader, emitter);
        ReadParameters(reader, emitter.parameters);
    }
    return (reader.Ok() && reader.AtEnd()) || reader.Fail("bytes are left after the last emitter");
}

float PEGEffectDefinition::Normalise(float age) const
{
    const float time = duration != 0.0f ? age / duration : age;
    switch (timeMode)
    {
    case PEGTimeMode::Wrap:
        return std::fmod(time, 1.0f);
    case PEGTimeMode::Clamp:
        return std::clamp(time, 0.0f, 1.0f);
    default:
        return time;
    }
}

void PEGEffectDefinition::ReadParameters(BinaryReader& reader, sPEGParameters& parameters)
{
    const std::uint32_t count = reader.ReadU32();
    if (count > sPEGParameters::kCount)
        reader.Fail("an emitter has more than three parameters");

    for (std::uint32_t i = 0; i < count && reader.Ok(); ++i)
    {
        const cHashedString parameter(FX::ReadName(reader));
        parameters.slots[i] = {parameter, ReadParameterValue(reader, parameter)};
    }
}

sValue PEGEffectDefinition::ReadParameterValue(BinaryReader& reader, cHashedString parameter)
{
    const auto type = reader.Read<ValueType>();
    if (type == kTextValueType)
    {
        const std::string_view text = FX::ReadName(reader);
        if (parameter == PEGParameter::kTextureBank && reader.Ok())
            LoadTextureBank(text);
        return sValue(cHashedString(text));
    }

    switch (type)
    {
    case ValueType::Float:
        return sValue(reader.ReadF32());
    case ValueType::Vector:
        return sValue(reader.ReadVect2());
    case ValueType::Bool:
        return sValue(reader.ReadBool());
    case ValueType::Unsigned:
    case ValueType::Hash:
    case ValueType::Integer:
    case ValueType::Word: {
        sValue value(reader.ReadU32());
        value.type = type;
        return value;
    }
    default:
        return {};
    }
}

/// A bank that fails is not remembered: releasing it later could take away the reference of someone who did load it.
void PEGEffectDefinition::LoadTextureBank(std::string_view bank)
{
    const cHashedString id(bank);
    if (id && Rendering::TextureBankManager::Instance().Load(Util::MakePath("peg", bank, "tex.bank"), id))
        textureBanks.push_back(id);
}
