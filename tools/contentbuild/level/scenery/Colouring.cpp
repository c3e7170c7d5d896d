#include "contentbuild/level/scenery/Colouring.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/SourceColour.h"
#include "contentbuild/core/SourceValue.h"
#include "contentbuild/textures/TextureWriter.h"
#include "sim/core/LevelFile.h"
#include "util/StringUtil.h"

namespace ContentBuild
{
namespace
{

using PropertyRegion::Region;
using PropertyRegion::ValueTable;

constexpr Colour kLuminance{0.299f, 0.587f, 0.114f};
constexpr Colour kPaletteCorners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

sImage MakePaletteImage(const cSourceValue& look)
{
    look.AllowOnly({"black", "white", "saturation"});
    const Colour black = ReadColour(look["black"], kBlack);
    const Colour white = ReadColour(look["white"], kWhite);
    sImage image(std::size(kPaletteCorners), 1);
    for (int index = 0; index < image.width; ++index)
    {
        const Colour& corner = kPaletteCorners[index];
        const Colour grey = kWhite * (corner.r * kLuminance.r + corner.g * kLuminance.g + corner.b * kLuminance.b);
        image.At(index, 0) =
            RoundToBytes(black + (white - black) * Colour::Lerp(grey, corner, look["saturation"].Float(1.0f)));
        image.At(index, 0).a = 255;
    }
    return image;
}

/// A colour sets all four channels; a table may also name just some of r, g, b and a.
ValueTable ReadTint(const cSourceValue& tint, ValueTable values)
{
    constexpr const char* kChannelNames[] = {"r", "g", "b", "a"};
    const bool isWhole = tint.IsText() || !tint.Items().empty();
    const Colour colour = isWhole ? ReadColour(tint, kWhite) : kWhite;
    const float channels[] = {colour.r, colour.g, colour.b, colour.a};
    for (std::size_t channel = 0; channel < std::size(channels); ++channel)
        if (isWhole || tint.Has(kChannelNames[channel]))
            values[PropertyRegion::kTintChannels[channel]] =
                isWhole ? channels[channel] : tint[kChannelNames[channel]].Float();
    return values;
}

ValueTable ReadSelector(const cSourceValue& entry)
{
    if (entry.Has("layer") == entry.Has("items"))
        entry.Fail("expected either layer or items");
    if (entry.Has("layer"))
        return {{PropertyRegion::kLayerSelector, entry["layer"].Float()}};
    const auto list = static_cast<float>(entry["items"].OneOf({"back", "middle", "front"}));
    return {{PropertyRegion::kListSelector, PropertyRegion::kFirstListSelector - list}};
}

void SetBounds(Region& region, const AABB& bounds)
{
    region.minX = static_cast<std::int32_t>(bounds.min.x);
    region.minY = static_cast<std::int32_t>(bounds.min.y);
    region.maxX = static_cast<std::int32_t>(bounds.max.x);
    region.maxY = static_cast<std::int32_t>(bounds.max.y);
}

/// Extends `bounds` by the region.
Region ReadRegion(const cSourceValue& entry, const ValueTable& selector, AABB& bounds)
{
    entry.AllowOnly({"layer", "items", "rect", "tint", "corners"});
    Region region;
    AABB own;
    if (const cSourceValue& rect = entry["rect"]; entry.Items().empty())
    {
        own = MakeAABBFromPositionSize({rect.At(0).Float(), rect.At(1).Float()},
                                       {rect.At(2).Float(), rect.At(3).Float()});
        if (!Sim::kLevelLimits.Contains(own.min) || !Sim::kLevelLimits.Contains(own.max))
            rect.Fail("lies too far from the origin");
    }
    for (const cSourceValue& child : entry.Items())
        region.children.push_back(ReadRegion(child, selector, own));
    SetBounds(region, own);
    bounds.Extend(own);

    if (!region.children.empty())
        region.kind = PropertyRegion::Kind::LerpGroupRegion;
    else if (!entry.Has("corners"))
        region.tables = {ReadTint(entry["tint"], selector)};
    else if (entry["corners"].Items().size() != 4)
        entry["corners"].Fail("expected four tints");
    else
    {
        region.kind = PropertyRegion::Kind::LerpRegion;
        for (const cSourceValue& corner : entry["corners"].Items())
            region.tables.push_back(ReadTint(corner, selector));
    }
    return region;
}

} // namespace

Sim::sPalette CompilePalette(cBuildJob& job, const cSourceValue& entry, const std::string& folder)
{
    constexpr const char* kKindNames[] = {"lit", "dark"};
    entry.AllowOnly({"name", "lit", "dark"});
    Sim::sPalette palette{cHashedString(entry["name"].Text()), {}};
    for (std::size_t kind = 0; kind < palette.paths.size(); ++kind)
    {
        if (!entry.Has(kKindNames[kind]))
            continue;
        palette.paths[kind] =
            Util::Format("%s/palettes/%08x-%s.tex", folder.c_str(), palette.name.value, kKindNames[kind]);
        job.Write(palette.paths[kind], EncodeTexture(MakePaletteImage(entry[kKindNames[kind]])));
    }
    return palette;
}

Region ReadTintRegion(const cSourceValue& entry)
{
    AABB bounds;
    return ReadRegion(entry, ReadSelector(entry), bounds);
}

} // namespace ContentBuild
