#include "contentbuild/strings/StringTableCompiler.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/LuaSource.h"
#include "util/BinaryWriter.h"
#include "util/StringTable.h"
#include "util/Utf8.h"

#include <charconv>

namespace ContentBuild
{
namespace
{

std::optional<sTextId> ParseKey(const std::string& key)
{
    if (!key.starts_with("0x"))
        return sTextId::Parse(key.starts_with('{') || key.starts_with('#') ? key : "#" + key);
    sTextId id;
    const char* end = key.data() + key.size();
    const auto parsed = std::from_chars(key.data() + 2, end, id.words[0], 16);
    return parsed.ptr == end && parsed.ec == std::errc() ? std::optional(id) : std::nullopt;
}

} // namespace

void CompileStringTable(cBuildJob& job)
{
    const sLuaSource source = RunLuaSource(job);
    const cSourceValue& strings = source.globals["Strings"];
    if (!strings.IsTable() || !strings.Items().empty())
        strings.Fail("expected a table of named texts");

    Localizer::StringTable table;
    for (const cSourceValue& entry : strings.Fields())
    {
        const auto id = ParseKey(entry.Key());
        if (!id)
            entry.Fail("not a text id");
        const std::wstring text = Util::Widen(entry.Text());
        if (Util::Narrow(text) != entry.Text())
            entry.Fail("not UTF-8");
        if (!table.emplace(*id, text).second)
            entry.Fail("another text has the same id");
    }

    BinaryWriter writer;
    Localizer::WriteStringTable(writer, table);
    job.Write(job.Stem() + ".strings", writer.Bytes());
}

} // namespace ContentBuild
