#include "animation/Animation.h"

#include "util/BinaryReader.h"

#include <algorithm>
#include <cmath>

namespace Animation
{

bool cAnimation::FindSymbolTransform(const sAnimParams&, cHashedString, int, std::uint8_t, const sSymbolOverrideTable*,
                                     Matrix23&) const
{
    return false;
}

float cAnimation::GetLabelDuration(cHashedString label) const
{
    const sAnimLabel* found = FindLabel(label);
    return found ? ToSeconds(found->frameCount) : 0.0f;
}

void cAnimation::ReadNameAndRate(BinaryReader& reader)
{
    name = reader.ReadStringU32();
    nameHash = cHashedString(name);
    fps = reader.ReadU8();
}

const sAnimLabel* cAnimation::FindLabel(cHashedString label) const
{
    const auto found = std::ranges::lower_bound(labels, label, {}, &sAnimLabel::name);
    return found != labels.end() && found->name == label ? &*found : nullptr;
}

std::uint16_t cAnimation::ToFrameNumber(float frames)
{
    constexpr float kLargestConvertible = 1e18f;
    return std::abs(frames) < kLargestConvertible ? std::uint16_t(std::int64_t(frames)) : 0;
}

} // namespace Animation
