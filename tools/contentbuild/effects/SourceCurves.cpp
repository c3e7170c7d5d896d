#include "contentbuild/effects/SourceCurves.h"

#include "contentbuild/core/SourceColour.h"
#include "contentbuild/core/SourceValue.h"

namespace ContentBuild
{
namespace
{

bool IsKeyed(const cSourceValue& source)
{
    return source.IsTable() && !source.Items().empty() && source.At(0).IsTable();
}

template <class ReadOne>
auto ReadCurve(const cSourceValue& source, ReadOne readOne)
{
    Curve<decltype(readOne(source))> curve;
    if (IsKeyed(source))
        for (const cSourceValue& key : source.Items())
            curve.keys.push_back({key.At(0).Float(), readOne(key.At(1))});
    else if (source.IsTable())
        curve.keys = {{0.0f, readOne(source.At(0))}, {1.0f, readOne(source.At(1))}};
    else if (!source.IsNil())
        curve.keys = {{0.0f, readOne(source)}};
    if (!std::ranges::is_sorted(curve.keys, {}, [](const auto& key) { return key.time; }))
        source.Fail("the keys are out of order");
    return curve;
}

template <class T>
FX::FXProperty<T> ToProperty(const cSourceValue& source, Curve<T> curve)
{
    if (curve.IsEmpty())
        return {};
    if (IsKeyed(source))
        return {.kind = FX::PropertyKind::Keyframed, .curve = std::move(curve)};
    return {source.IsTable() ? FX::PropertyKind::Lerp : FX::PropertyKind::Constant, curve.keys.front().value,
            curve.keys.back().value};
}

} // namespace

Curve<float> ReadFloatCurve(const cSourceValue& source, float unit)
{
    return ReadCurve(source, [unit](const cSourceValue& value) { return value.Float() * unit; });
}

Curve<Colour> ReadColourCurve(const cSourceValue& source)
{
    return ReadCurve(source, [](const cSourceValue& value) { return ReadColour(value); });
}

FX::FloatProperty ReadFloatProperty(const cSourceValue& source)
{
    return ToProperty(source, ReadFloatCurve(source));
}

FX::ColourProperty ReadColourProperty(const cSourceValue& source)
{
    return ToProperty(source,
                      ReadCurve(source, [](const cSourceValue& value) { return RoundToBytes(ReadColour(value)); }));
}

} // namespace ContentBuild
