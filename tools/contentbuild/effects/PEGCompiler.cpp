#include "contentbuild/effects/PEGCompiler.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/LuaSource.h"
#include "contentbuild/effects/SourceCurves.h"
#include "fx/peg/PEGEffectDefinition.h"

namespace ContentBuild
{
namespace
{

struct sCurveName
{
    std::string_view name;
    std::uint32_t key;
};

/// A key means different things to an item, a layer, a fog shape and a proximity emitter.
constexpr sCurveName kCurveNames[] = {
    {"colour", PEGCurve::kColour},
    {"tint", PEGCurve::kTint},
    {"glow", PEGCurve::kGlow},
    {"red", 0},
    {"green", 1},
    {"blue", 2},
    {"bloom", 4},
    {"lit_bloom", 5},
    {"bloom_gain", 6},
    {"bloom_spread", 7},
    {"bloom_ceiling", 9},
    {"bloom_threshold", 16},
    {"blur", PEGCurve::kProximityA},
    {"proximity", PEGCurve::kProximityB},
};

void WriteCurves(BinaryWriter& file, const cSourceValue& emitter)
{
    for (const cSourceValue& field : emitter.Fields())
    {
        if (field.Key() == "bank" || field.Key() == "image" || field.Key() == "blend")
            continue;
        const sCurveName* curve = std::ranges::find(kCurveNames, field.Key(), &sCurveName::name);
        if (curve == std::end(kCurveNames))
            field.Fail("there is no such curve");
        file.WriteU32(curve->key);
        if (PEGCurve::IsColour(curve->key))
            FX::WriteKeys(file, ReadColourCurve(field));
        else
            FX::WriteKeys(file, ReadFloatCurve(field));
    }
    file.WriteU32(PEGCurve::kEndOfCurves);
}

void WriteParameters(BinaryWriter& file, const cSourceValue& emitter)
{
    file.WriteCount(emitter.Has("bank") + emitter.Has("image") + emitter.Has("blend"));
    for (const auto& [key, parameter] : {std::pair{"bank", "TextureBank"}, {"image", "texturename"}})
        if (emitter.Has(key))
        {
            file.WriteString(parameter);
            file.Write(PEGEffectDefinition::kTextValueType);
            file.WriteString(emitter[key].Text());
        }
    if (!emitter.Has("blend"))
        return;
    file.WriteString("blendmode");
    file.Write(ValueType::Integer);
    file.WriteCount(emitter["blend"].OneOf({"opaque", "alpha", "premultiplied", "add", "multiply"}));
}

PEGEmitterKind KindOf(const cSourceValue& emitter)
{
    if (emitter.Key() == "overlay")
        return PEGEmitterKind::Overlay;
    return emitter.Key() == "proximity" ? PEGEmitterKind::Proximity : PEGEmitterKind::Properties;
}

} // namespace

void CompilePEG(cBuildJob& job)
{
    const sLuaSource source = RunLuaSource(job, {"properties", "overlay", "proximity"});
    const cSourceValue& mode = source.globals["time_mode"];

    BinaryWriter file;
    file.WriteMagic(PEGEffectDefinition::kFileMagic);
    file.WriteU32(PEGEffectDefinition::kFileVersion);
    file.WriteString(source.globals["time_value"].Text(""));
    file.WriteF32(source.globals["duration"].Float(1.0f));
    file.Write(mode.IsNil() ? PEGTimeMode::Plain : PEGTimeMode(mode.OneOf({"plain", "wrap", "clamp"})));
    file.WriteCount(source.declarations.size());
    for (const cSourceValue& emitter : source.declarations)
    {
        file.Write(KindOf(emitter));
        WriteCurves(file, emitter);
        WriteParameters(file, emitter);
    }
    job.Write(job.Stem(), file.Bytes());
}

} // namespace ContentBuild
