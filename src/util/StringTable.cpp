#include "util/StringTable.h"

#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/Utf8.h"

namespace Localizer
{
namespace
{

constexpr std::string_view kMagic = "VSTR";
constexpr std::uint32_t kVersion = 1;

} // namespace

bool ReadStringTable(BinaryReader& reader, StringTable& table)
{
    if (!reader.ExpectMagic(kMagic) || reader.ReadU32() != kVersion)
        return reader.Fail("unknown version");

    StringTable texts;
    for (std::uint32_t left = reader.ReadCount(sizeof(sTextId) + 1); left > 0 && reader.Ok(); --left)
    {
        const auto id = reader.Read<sTextId>();
        texts[id] = Util::Widen(reader.ReadStringView());
    }
    if (reader.Ok())
        table = std::move(texts);
    return reader.Ok();
}

void WriteStringTable(BinaryWriter& writer, const StringTable& table)
{
    writer.WriteMagic(kMagic);
    writer.WriteU32(kVersion);
    writer.WriteCount(table.size());
    for (const auto& [id, text] : table)
    {
        writer.Write(id);
        writer.WriteString(Util::Narrow(text));
    }
}

} // namespace Localizer
