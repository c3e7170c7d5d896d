#include "contentbuild/animation/MetaWriter.h"

#include "animation/CanimFormat.h"
#include "animation/MetaProperty.h"
#include "contentbuild/core/SourceValue.h"

#include <algorithm>

namespace ContentBuild
{
namespace
{

using Animation::MetaKind;

void WriteTags(BinaryWriter& writer, const cSourceValue& tags)
{
    writer.WriteCount(tags.Items().size());
    for (const cSourceValue& tag : tags.Items())
        writer.Write(cHashedString(tag.Text()));
}

void WriteAction(BinaryWriter& writer, const cSourceValue& property)
{
    writer.WriteString("Action = " + property["action"].ToLua());
}

void WriteHitRegion(BinaryWriter& writer, const cSourceValue& property)
{
    const auto polygons = property["hit"].Items();
    writer.WriteCount(polygons.size());
    for (const cSourceValue& polygon : polygons)
    {
        if (polygon.Items().size() != polygons.front().Items().size())
            polygon.Fail("every polygon of a hit region needs the same number of points");
        writer.WriteF32(polygon["key"].Float(0.0f));
        writer.WriteCount(polygon.Items().size());
        for (const cSourceValue& point : polygon.Items())
            writer.WriteVect2(point.Point());
    }
    WriteTags(writer, property["tags"]);
}

void WriteCollisionRegion(BinaryWriter& writer, const cSourceValue& property)
{
    writer.WriteCount(property["collision"].Items().size());
    for (const cSourceValue& chain : property["collision"].Items())
    {
        const auto points = chain.Items();
        writer.WriteF32(chain["key"].Float(0.0f));
        writer.WriteCount(std::max<std::size_t>(points.size(), 1) - 1);
        for (std::size_t i = 1; i < points.size(); ++i)
        {
            writer.WriteVect2(points[i - 1].Point());
            writer.WriteVect2(points[i].Point());
            writer.WriteBool(chain["passable"].Bool(false));
            WriteTags(writer, chain["tags"]);
        }
    }
    writer.Write(cHashedString(property["symbol"].Text("")));
}

struct sKindWriter
{
    std::string_view key;
    MetaKind kind;
    void (*writeBody)(BinaryWriter&, const cSourceValue& property);
};

/// The first whose key the property has decides; "tags" comes last, as hit regions have it too.
constexpr sKindWriter kKindWriters[] = {
    {"action", MetaKind::Actions, WriteAction},
    {"hit", MetaKind::HitRegion, WriteHitRegion},
    {"collision", MetaKind::CollisionRegion, WriteCollisionRegion},
    {"peg", MetaKind::PEG, [](BinaryWriter& writer, const cSourceValue& p) { writer.WriteString(p["peg"].Text()); }},
    {"tags", MetaKind::Tags, [](BinaryWriter& writer, const cSourceValue& p) { WriteTags(writer, p["tags"]); }},
};

void WriteProperty(BinaryWriter& writer, const cSourceValue& property, cHashedString label)
{
    property.AllowOnly({"at", "till", "first_pass_only", "action", "hit", "collision", "peg", "tags", "symbol"});
    const auto* kind = std::ranges::find_if(kKindWriters, [&](const sKindWriter& k) { return property.Has(k.key); });
    if (kind == std::end(kKindWriters))
        property.Fail("needs one of action, hit, collision, peg and tags");

    constexpr std::uint32_t kUnused = 0;
    const float start = property["at"].Float(0.0f);
    writer.Write(kind->kind);
    writer.WriteU32(kUnused);
    writer.Write(label);
    writer.WriteF32(start);
    writer.WriteF32(property["till"].Float(start));
    writer.WriteU32(kUnused);
    writer.WriteU32(property["first_pass_only"].Bool(false) ? Animation::Format::kMetaFirstPassFlag : 0);
    kind->writeBody(writer, property);
}

} // namespace

void BeginMetaFile(BinaryWriter& writer)
{
    writer.WriteU32(Animation::Format::kMetaFlagsVersion);
}

void EndMetaFile(BinaryWriter& writer)
{
    writer.Write(cHashedString());
}

bool WriteMetaBlock(BinaryWriter& writer, std::string_view animation, std::span<const cSourceValue> labels)
{
    std::size_t count = 0;
    for (const cSourceValue& label : labels)
        count += label["meta"].Items().size();
    if (count == 0)
        return false;

    writer.Write(cHashedString(animation));
    writer.WriteCount(count);
    for (const cSourceValue& label : labels)
        for (const cSourceValue& property : label["meta"].Items())
            WriteProperty(writer, property, cHashedString(label["name"].Text()));
    return true;
}

} // namespace ContentBuild
