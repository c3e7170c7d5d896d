#include "sim/core/LevelVertices.h"

#include "util/BinaryReader.h"
#include "util/FileSystem.h"
#include "util/Log.h"

namespace Sim
{

void sLevelVertices::LoadLevelVertexBuffer(const std::string& path)
{
    const Util::FileData file = Util::LoadFile(path);
    BinaryReader reader(file.Bytes());
    if (!Read(reader) && reader.Failed())
        LogInfo(LogChannel::Game, "LoadLevelVertexBuffer -- '%s' is rejected: %s", path.c_str(),
                reader.FailureReason());
}

bool sLevelVertices::Read(BinaryReader& reader)
{
    constexpr std::size_t kRecordSize = 12;
    *this = {};
    reader.ExpectMagic(kMagic);
    if (const std::uint16_t version = reader.ReadU16(); version != kVersion)
        return version == 0 && reader.Fail("it has no version");

    std::uint64_t total = 0;
    const auto readRun = [&] {
        const sVertexRun run{static_cast<std::uint32_t>(total), reader.ReadU32()};
        total += run.count;
        return run;
    };
    for (std::uint32_t left = reader.ReadCount(kRecordSize); left > 0; --left)
    {
        sTileRange& range = ranges[reader.ReadU32()];
        range = {readRun(), readRun()};
    }

    vertices.resize(reader.CheckCount(total, sizeof(sTileVertex)));
    for (sTileVertex& vertex : vertices)
        vertex = {reader.ReadFiniteVect2(), reader.ReadFiniteVect2()};
    if (reader.Failed())
        *this = {};
    return reader.Ok();
}

sTileRange sLevelVertices::FindRange(std::uint32_t key) const
{
    const auto found = ranges.find(key);
    return found != ranges.end() ? found->second : sTileRange{};
}

} // namespace Sim
