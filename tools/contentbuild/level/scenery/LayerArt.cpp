#include "contentbuild/level/scenery/LayerArt.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/level/LevelSource.h"
#include "contentbuild/textures/Image.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace ContentBuild
{
namespace
{

using Util::Format;

constexpr float kShortestRepeat = 4.0f;
constexpr float kDefaultLineWidth = 4.0f;
/// The least that a face's normal must point up for the face to get a rim.
constexpr float kRimFacing = 0.5f;

std::string PathTo(char command, Vect2 point)
{
    return Format("%c%.2f %.2f", command, point.x, point.y);
}

std::string PathThrough(std::span<const Vect2> points)
{
    std::string path;
    for (const Vect2 point : points)
        path += PathTo(path.empty() ? 'M' : 'L', point);
    return path;
}

std::string PathThrough(const cSourceValue& list)
{
    std::vector<Vect2> points;
    for (const cSourceValue& point : list.Items())
        points.push_back(point.Point());
    return PathThrough(points);
}

std::string Path(const std::string& data, const std::string& attributes = {})
{
    return "<path d='" + data + "' " + attributes + "/>";
}

std::string Rect(Vect2 corner, Vect2 size)
{
    return Format("<rect x='%.2f' y='%.2f' width='%.2f' height='%.2f'/>", corner.x, corner.y, size.x, size.y);
}

std::string Circle(const cSourceValue& circle)
{
    return Format("<circle cx='%.2f' cy='%.2f' r='%.2f'/>", circle.At(0).Float(), circle.At(1).Float(),
                  circle.At(2).Float());
}

std::string Stop(float offset, const std::string& colour, float opacity = 1.0f)
{
    return Format("<stop offset='%g' stop-color='%s' stop-opacity='%g'/>", offset, colour.c_str(), opacity);
}

std::string EncodeBase64(std::string_view bytes)
{
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3)
    {
        std::uint32_t group = 0;
        for (std::size_t byte = at; byte < at + 3; ++byte)
            group = group << 8 | (byte < bytes.size() ? std::uint8_t(bytes[byte]) : 0);
        for (std::size_t digit = 0; digit < 4; ++digit)
            text += at + digit <= bytes.size() ? kDigits[group >> (18 - 6 * digit) & 63] : '=';
    }
    return text;
}

cTagSet ParseTags(std::string_view text)
{
    cTagSet tags;
    tags.FromString(text);
    return tags;
}

/// A selector is a tag, or `true` for all that have none of the tags under `except`.
bool Selects(const cSourceValue& entry, std::string_view selector, const cTagSet& tags)
{
    if (tags.ContainsAny(ParseTags(ReadTagText(entry["except"]))))
        return false;
    return entry[selector].IsText() ? tags.Contains(cHashedString(entry[selector].Text())) : entry[selector].Bool();
}

class cArtComposer
{
public:
    cArtComposer(cBuildJob& job, const sLevelSource& level, const AABB& extent) : job(job), level(level), extent(extent)
    {
    }

    void Add(const cSourceValue& entry)
    {
        entry.AllowOnly({"sky",    "rect",   "points",    "line",     "circle", "glow",  "svg",     "file",
                         "size",   "solids", "platforms", "shimmies", "except", "fill",  "stroke",  "width",
                         "dashes", "rim",    "rim_width", "at",       "scale",  "angle", "opacity", "every"});
        const std::string style = Style(entry);
        const std::string element = "<g " + style + Placement(entry) + ">" + Subject(entry) + "</g>";
        body += entry.Has("every") ? Repeated(element, entry["every"]) : element;
    }

    std::string Finish() const { return "<defs>" + definitions + "</defs>" + body; }

private:
    /// Gives the id.
    std::string Define(const char* tag, const char* attributes, const std::string& inside)
    {
        const std::string id = Format("art-%d", ++definitionCount);
        definitions += Format("<%s id='%s' %s>", tag, id.c_str(), attributes) + inside + Format("</%s>", tag);
        return id;
    }

    /// A text is any SVG paint; a list is a gradient from the top down.
    std::string Paint(const cSourceValue& paint)
    {
        if (!paint.IsTable())
            return paint.Text();
        const std::span<const cSourceValue> colours = paint.Items();
        std::string stops;
        for (std::size_t index = 0; index < colours.size(); ++index)
        {
            const cSourceValue& stop = colours[index];
            const float evenly = float(index) / float(std::max<std::size_t>(colours.size() - 1, 1));
            stops += stop.IsTable() ? Stop(stop.At(0).Float(), stop.At(1).Text()) : Stop(evenly, stop.Text());
        }
        return "url(#" + Define("linearGradient", "x1='0' y1='1' x2='0' y2='0'", stops) + ")";
    }

    std::string GlowPaint(const std::string& colour)
    {
        constexpr int kSteps = 8;
        std::string stops;
        for (int step = 0; step <= kSteps; ++step)
        {
            const float nearness = 1.0f - float(step) / kSteps;
            stops += Stop(1.0f - nearness, colour, nearness * nearness);
        }
        return "url(#" + Define("radialGradient", "", stops) + ")";
    }

    std::string Fill(const cSourceValue& entry)
    {
        if (entry.Has("sky"))
            return Paint(entry["sky"]);
        if (entry.Has("glow"))
            return GlowPaint(entry["fill"].Text());
        return entry.Has("fill") ? Paint(entry["fill"]) : entry.Has("stroke") ? "none" : "black";
    }

    std::string Style(const cSourceValue& entry)
    {
        std::string style = "fill='" + Fill(entry) + "' ";
        if (entry.Has("stroke"))
            style += Format("stroke='%s' stroke-width='%g' ", entry["stroke"].Text().c_str(),
                            entry["width"].Float(kDefaultLineWidth));
        if (entry.Has("dashes"))
            style += Format("stroke-dasharray='%g %g' ", entry["dashes"].Point().x, entry["dashes"].Point().y);
        if (entry.Has("opacity"))
            style += Format("opacity='%g' ", entry["opacity"].Float());
        return style;
    }

    static std::string Placement(const cSourceValue& entry)
    {
        const Vect2 at = entry["at"].Point({});
        const cSourceValue& scaling = entry["scale"];
        const Vect2 scale = scaling.IsTable() ? scaling.Point() : Vect2{1.0f, 1.0f} * scaling.Float(1.0f);
        return Format("transform='translate(%.2f %.2f) rotate(%g) scale(%g %g)'", at.x, at.y,
                      entry["angle"].Float(0.0f), scale.x, scale.y);
    }

    std::string Subject(const cSourceValue& entry)
    {
        if (entry.Has("sky"))
            return Rect(extent.min, extent.GetSize());
        if (const cSourceValue& rect = entry["rect"]; !rect.IsNil())
            return Rect({rect.At(0).Float(), rect.At(1).Float()}, {rect.At(2).Float(), rect.At(3).Float()});
        if (entry.Has("points"))
            return Path(PathThrough(entry["points"]) + "Z");
        if (entry.Has("line"))
            return Path(PathThrough(entry["line"]));
        if (entry.Has("circle") || entry.Has("glow"))
            return Circle(entry[entry.Has("glow") ? "glow" : "circle"]);
        if (entry.Has("svg"))
            return entry["svg"].Text();
        if (entry.Has("file"))
            return Picture(entry);
        if (entry.Has("solids"))
            return Solids(entry);
        if (entry.Has("platforms") || entry.Has("shimmies"))
            return Path(entry.Has("platforms") ? Platforms(entry) : Shimmies(entry));
        entry.Fail("there is nothing to draw");
    }

    /// Upright, with its bottom left corner on the origin.
    std::string Picture(const cSourceValue& entry)
    {
        const std::string path = job.Sibling(entry["file"].Text());
        const std::string bytes = job.Read(path);
        const bool isPng = path.ends_with(".png");
        const sImage image = isPng ? DecodePng(bytes) : DrawSvg(bytes);
        const Vect2 size = entry["size"].Point({float(image.width), float(image.height)});
        const std::string picture =
            isPng ? Format("<image width='%d' height='%d' href='data:image/png;base64,", image.width, image.height) +
                        EncodeBase64(bytes) + "'/>"
                  : bytes.substr(std::min(bytes.find("<svg"), bytes.size()));
        return Format("<g transform='translate(0 %g) scale(%g %g)'>", size.y, size.x / float(image.width),
                      -size.y / float(image.height)) +
               picture + "</g>";
    }

    /// One path, so that no seam shows where two solids touch.
    std::string Solids(const cSourceValue& entry)
    {
        std::vector<sSolid> chosen;
        std::ranges::copy_if(level.solids, std::back_inserter(chosen),
                             [&](const sSolid& solid) { return Selects(entry, "solids", ParseTags(solid.tags)); });
        std::string area;
        for (const sSolid& solid : chosen)
            area += PathThrough(solid.corners) + "Z";

        const float rimWidth = entry["rim_width"].Float(kDefaultLineWidth);
        std::string outline;
        std::string rims;
        for (const sLevelEdge& edge : cSolidUnion(std::move(chosen)).Outline())
        {
            outline += PathTo('M', edge.start) + PathTo('L', edge.end);
            const Vect2 down{0.0f, -rimWidth};
            if ((edge.end - edge.start).Normalized().Perpendicular().y >= kRimFacing)
                rims += PathThrough(std::array{edge.start, edge.end, edge.end + down, edge.start + down}) + "Z";
        }
        return Path(area, "stroke='none'") + Path(outline, "fill='none' stroke-linecap='round'") +
               Path(rims, "stroke='none' fill='" + entry["rim"].Text("none") + "'");
    }

    /// Each line hangs from the height at which feet stand.
    std::string Platforms(const cSourceValue& entry) const
    {
        const Vect2 down{0.0f, -entry["width"].Float(kDefaultLineWidth) / 2.0f};
        std::string path;
        for (const sLevelEdge& edge : level.edges)
            if (edge.passable && Selects(entry, "platforms", ParseTags(edge.tags)))
                path += PathTo('M', edge.start + down) + PathTo('L', edge.end + down);
        return path;
    }

    std::string Shimmies(const cSourceValue& entry) const
    {
        std::string path;
        for (const Sim::sLevelShimmyNode& node : level.shimmyNodes)
            if (Selects(entry, "shimmies", node.tags))
                path += PathTo('M', node.start) + PathTo('L', node.end);
        return path;
    }

    /// Copies from one period before the layer's left end to its right end.
    std::string Repeated(const std::string& element, const cSourceValue& every)
    {
        const float period = every.Float();
        if (!(period >= kShortestRepeat))
            every.Fail("too short");
        const std::string id = Define("g", "", element);
        std::string copies;
        for (float copy = std::floor(extent.min.x / period) - 1.0f; copy * period <= extent.max.x + period; ++copy)
            copies += Format("<use href='#%s' x='%.2f'/>", id.c_str(), copy * period);
        return copies;
    }

    cBuildJob& job;
    const sLevelSource& level;
    AABB extent;
    std::string definitions;
    std::string body;
    int definitionCount = 0;
};

} // namespace

std::string ComposeArt(cBuildJob& job, const sLevelSource& level, std::span<const cSourceValue> entries,
                       const AABB& extent)
{
    cArtComposer composer(job, level, extent);
    for (const cSourceValue& entry : entries)
        composer.Add(entry);
    return composer.Finish();
}

} // namespace ContentBuild
