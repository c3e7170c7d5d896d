#include "animation/CanimFormat.h"
#include "animation/RefAnim.h"
#include "util/BinaryReader.h"

#include <algorithm>

namespace Animation
{
namespace
{

constexpr std::size_t kKeyframeBytes = 43;
constexpr std::uint8_t kNibble = 0x0F;

Colour ReadSignedColour(BinaryReader& reader)
{
    const auto channel = [&] { return reader.Read<std::int8_t>() / Format::kColourScale; };
    const float alpha = channel();
    return {channel(), channel(), channel(), alpha};
}

sKeyframe ReadKeyframe(BinaryReader& reader, const std::vector<cHashedString>& symbols)
{
    sKeyframe keyframe;
    keyframe.duration = reader.ReadU16();
    if (const std::uint16_t symbol = reader.ReadU16(); symbol < symbols.size())
        keyframe.symbol = symbols[symbol];
    else
        reader.Fail("a keyframe names a symbol that is not listed");

    keyframe.symbolFirstFrame = reader.ReadU16();
    keyframe.pose = {reader.ReadFiniteF32(), reader.ReadFiniteF32(), reader.ReadFiniteVect2(),
                     reader.ReadFiniteVect2()};
    keyframe.transform = BuildKeyframeTransform(keyframe.pose);
    keyframe.ease = reader.Read<std::int8_t>() / Format::kEaseScale;
    keyframe.motionTween = (reader.ReadU8() & kNibble) == Format::kMotionTween;
    keyframe.loop = SymbolLoop(reader.ReadU8() & kNibble);
    keyframe.colour = {ReadSignedColour(reader), ReadSignedColour(reader)};
    return keyframe;
}

} // namespace

bool cRefAnim::Read(std::uint32_t version, BinaryReader& reader)
{
    ReadNameAndRate(reader);
    const std::uint16_t labelCount = reader.ReadU16();
    const std::uint16_t layerCount = reader.ReadU16();
    const std::uint32_t keyframeCount = reader.ReadCount(kKeyframeBytes);
    keyframes.reserve(keyframeCount);

    std::vector<cHashedString> symbols(reader.CheckCount(reader.ReadU16()));
    for (cHashedString& symbol : symbols)
        symbol = cHashedString(reader.ReadStringU32());

    ReadLabels(reader, labelCount);
    while (layers.size() < layerCount && reader.Ok())
        ReadLayer(version, reader, symbols);
    if (keyframes.size() != keyframeCount)
        reader.Fail("the layers' keyframes do not add up");

    MeasureAndSortLabels();
    return reader.Ok();
}

void cRefAnim::ReadLabels(BinaryReader& reader, std::uint16_t count)
{
    labels.resize(reader.CheckCount(count));
    for (sAnimLabel& label : labels)
        label = {cHashedString(reader.ReadStringU32()), reader.ReadU16()};
    if (!std::ranges::is_sorted(labels, {}, &sAnimLabel::firstFrame))
        reader.Fail("labels are out of order");
}

void cRefAnim::ReadLayer(std::uint32_t version, BinaryReader& reader, const std::vector<cHashedString>& symbols)
{
    const auto layerIndex = std::uint16_t(layers.size());
    sAnimLayer& layer = layers.emplace_back();
    reader.ReadStringU32(); // Its name is for the animator alone.
    if (version >= Format::kLayerTagVersion)
        layer.tag = cHashedString(reader.ReadStringU32());
    layer.material = reader.ReadU8();
    frameCount = std::max(frameCount, reader.ReadU16());
    layer.firstKeyframe = std::uint32_t(keyframes.size());
    layer.keyframeCount = reader.CheckCount(reader.ReadU16(), kKeyframeBytes);

    for (std::uint32_t i = 0; i < layer.keyframeCount; ++i)
    {
        firstFrames.push_back(reader.ReadU16());
        keyframes.push_back(ReadKeyframe(reader, symbols));
        std::vector<std::uint16_t>& placing = layersOfSymbol[keyframes.back().symbol];
        if (placing.empty() || placing.back() != layerIndex)
            placing.push_back(layerIndex);
    }
}

void cRefAnim::MeasureAndSortLabels()
{
    for (std::size_t i = 0; i < labels.size(); ++i)
    {
        const int end = i + 1 < labels.size() ? labels[i + 1].firstFrame : frameCount;
        labels[i].frameCount = std::uint16_t(std::max(end - labels[i].firstFrame, 0));
    }
    std::ranges::stable_sort(labels, {}, &sAnimLabel::name);
}

} // namespace Animation
