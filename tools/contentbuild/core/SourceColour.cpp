#include "contentbuild/core/SourceColour.h"

#include "contentbuild/core/SourceValue.h"

#include <charconv>

namespace ContentBuild
{
namespace
{

Colour ReadHexColour(const cSourceValue& colour)
{
    const std::string digits = colour.Text().size() == 7 ? colour.Text() + "ff" : colour.Text();
    const char* end = digits.data() + digits.size();
    std::uint32_t value = 0;
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(digits.data() + 1, end, value, 16).ptr != end)
        colour.Fail("expected #rrggbb or #rrggbbaa");
    const auto byteAt = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return Colour::FromBytes({byteAt(24), byteAt(16), byteAt(8), byteAt(0)});
}

} // namespace

Colour ReadColour(const cSourceValue& colour, const Colour& fallback)
{
    if (colour.IsNil())
        return fallback;
    if (colour.IsText())
        return ReadHexColour(colour);
    const float alpha = colour.Items().size() > 3 ? colour.At(3).Float() : 1.0f;
    return {colour.At(0).Float(), colour.At(1).Float(), colour.At(2).Float(), alpha};
}

Colour32 RoundToBytes(const Colour& colour)
{
    constexpr float kHalfStep = 0.5f / 255.0f;
    return (colour + Colour{kHalfStep, kHalfStep, kHalfStep, kHalfStep}).ToBytes();
}

} // namespace ContentBuild
