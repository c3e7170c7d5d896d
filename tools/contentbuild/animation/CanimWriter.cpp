#include "contentbuild/animation/CanimWriter.h"

#include "contentbuild/core/ContentError.h"
#include "util/BinaryWriter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ContentBuild
{
namespace
{

namespace Format = Animation::Format;

void WriteU16(BinaryWriter& writer, std::int64_t value)
{
    if (!std::in_range<std::uint16_t>(value))
        throw cContentError("a frame number or a count lies outside 0 to 65535");
    writer.WriteU16(std::uint16_t(value));
}

void WriteSignedByte(BinaryWriter& writer, float value, float scale)
{
    writer.Write(std::int8_t(std::lround(std::clamp(value, -1.0f, 1.0f) * scale)));
}

void WriteSignedColour(BinaryWriter& writer, const Colour& colour)
{
    for (const float channel : {colour.a, colour.r, colour.g, colour.b})
        WriteSignedByte(writer, channel, Format::kColourScale);
}

void WriteKeyframe(BinaryWriter& writer, const sKeyframeSource& keyframe, const std::vector<std::string>& symbols)
{
    WriteU16(writer, keyframe.firstFrame);
    WriteU16(writer, keyframe.duration);
    WriteU16(writer, std::ranges::find(symbols, keyframe.symbol) - symbols.begin());
    WriteU16(writer, keyframe.symbolFirstFrame);
    writer.Write(keyframe.pose);
    WriteSignedByte(writer, keyframe.ease, Format::kEaseScale);
    writer.WriteU8(keyframe.motionTween ? Format::kMotionTween : 0);
    writer.Write(keyframe.loop);
    WriteSignedColour(writer, keyframe.colour.multiply);
    WriteSignedColour(writer, keyframe.colour.add);
}

void WriteLayer(BinaryWriter& writer, const sLayerSource& layer, int frameCount, std::uint32_t version,
                const std::vector<std::string>& symbols)
{
    writer.WriteStringU32(layer.name);
    if (version >= Format::kLayerTagVersion)
        writer.WriteStringU32(layer.tag);
    writer.WriteU8(layer.material);
    WriteU16(writer, frameCount);
    WriteU16(writer, std::ssize(layer.keyframes));
    for (const sKeyframeSource& keyframe : layer.keyframes)
        WriteKeyframe(writer, keyframe, symbols);
}

void WriteTimeline(BinaryWriter& writer, const sTimelineSource& timeline, std::uint32_t version)
{
    std::vector<std::string> symbols;
    std::size_t keyframeCount = 0;
    for (const sLayerSource& layer : timeline.layers)
    {
        keyframeCount += layer.keyframes.size();
        for (const sKeyframeSource& keyframe : layer.keyframes)
            if (std::ranges::find(symbols, keyframe.symbol) == symbols.end())
                symbols.push_back(keyframe.symbol);
    }

    writer.WriteStringU32(timeline.name);
    writer.WriteU8(std::uint8_t(timeline.fps));
    WriteU16(writer, std::ssize(timeline.labels));
    WriteU16(writer, std::ssize(timeline.layers));
    writer.WriteCount(keyframeCount);
    WriteU16(writer, std::ssize(symbols));
    for (const std::string& symbol : symbols)
        writer.WriteStringU32(symbol);
    for (const sTimelineSource::sLabel& label : timeline.labels)
    {
        writer.WriteStringU32(label.name);
        WriteU16(writer, label.firstFrame);
    }
    for (const sLayerSource& layer : timeline.layers)
        WriteLayer(writer, layer, timeline.frameCount, version, symbols);
}

void WriteSprite(BinaryWriter& writer, const sSpriteSource& sprite)
{
    writer.WriteStringU32(sprite.name);
    writer.WriteU8(std::uint8_t(sprite.fps));
    WriteU16(writer, std::ssize(sprite.cells));
    for (const sSpriteSource::sCell& cell : sprite.cells)
    {
        WriteU16(writer, cell.firstFrame);
        WriteU16(writer, cell.duration);
        writer.WriteStringU32(cell.image);
        writer.WriteVect2(cell.size);
        writer.WriteVect2(cell.centre);
    }
}

} // namespace

std::vector<std::uint8_t> sCanimFile::Encode(std::uint32_t version) const
{
    BinaryWriter writer;
    writer.WriteMagic(Format::kMagic);
    writer.WriteU32(version);
    WriteU16(writer, std::ssize(timelines));
    WriteU16(writer, std::ssize(sprites));
    for (const sTimelineSource& timeline : timelines)
        WriteTimeline(writer, timeline, version);
    for (const sSpriteSource& sprite : sprites)
        WriteSprite(writer, sprite);
    return writer.TakeBytes();
}

} // namespace ContentBuild
