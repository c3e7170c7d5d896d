#include "contentbuild/strings/TipsCompiler.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/LuaSource.h"
#include "util/BinaryWriter.h"

namespace ContentBuild
{
namespace
{

sTipGroupRecord ReadRecord(const cSourceValue& record)
{
    record.AllowOnly({"group", "tips"});
    sTipGroupRecord group{cHashedString(record["group"].Text()), {}};
    for (const cSourceValue& tip : record["tips"].Items())
    {
        const std::optional<sTextId> id = sTextId::Parse(tip.Text());
        if (!id)
            tip.Fail("expected a text id such as \"#tip_name\"");
        group.tips.push_back(LocString::FromId(*id));
    }
    return group;
}

} // namespace

void WriteTips(BinaryWriter& writer, const std::vector<sTipGroupRecord>& records, std::uint32_t version)
{
    writer.WriteU32(version);
    writer.WriteCount(records.size());
    for (const sTipGroupRecord& record : records)
    {
        writer.WriteU32(record.key.value);
        writer.WriteCount(record.tips.size());
        for (const LocString& tip : record.tips)
            tip.Write(writer);
    }
}

void CompileTips(cBuildJob& job)
{
    const sLuaSource source = RunLuaSource(job);
    std::vector<sTipGroupRecord> records;
    for (const cSourceValue& record : source.globals["Tips"].Items())
        records.push_back(ReadRecord(record));
    BinaryWriter writer;
    WriteTips(writer, records);
    job.Write(job.Stem() + "tips.dat", writer.Bytes());
}

} // namespace ContentBuild
