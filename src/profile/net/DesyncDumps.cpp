#include "profile/net/LockstepController.h"

#include "profile/net/NetLog.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/FileSystem.h"
#include "util/Serializer.h"

#include <algorithm>

namespace Net
{
namespace
{

constexpr std::size_t kListingLineLength = 255;
constexpr std::size_t kInputsPerRow = 20;

void AppendRows(std::string& text, const InputStream& stream)
{
    const std::size_t count = stream.inputs.size();
    for (std::size_t first = 0; first < count; first += kInputsPerRow)
    {
        const std::size_t end = std::min(first + kInputsPerRow, count);
        cLineBuffer<kListingLineLength> line;
        line.Append("\t[%6u->%6u)", static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(end));
        for (std::size_t index = first; index < end; ++index)
            line.Append(" %0X", stream.inputs[index]);
        line.Append("\r\n");
        text += line.View();
    }
}

} // namespace

std::string FormatInputListing(const InputStreams& streams)
{
    std::string text;
    for (const auto& [playerId, stream] : streams)
    {
        cLineBuffer<kListingLineLength> header;
        header.Append("\r\n[%u] [%u->%u)\r\n", playerId, stream.firstTick, stream.EndTick());
        text += header.View();
        AppendRows(text, stream);
    }
    return text;
}

void LockstepController::ProcessDesync(std::uint32_t tick)
{
    NetLog("LockstepController::ProcessDesync - Attempting to generate desync meta data for tick %d",
           static_cast<std::int32_t>(tick));
    SimSnapshot* snapshot = FindSnapshot(tick);
    if (!snapshot)
    {
        NetLog("\tCould not find snapshot for tick %u!  Have:", tick);
        for (std::size_t index = 0; index < used.size(); ++index)
            NetLog("\tsnapshot[%u] == tick %u", static_cast<std::uint32_t>(index), used[index]->tick);
        return;
    }
    Util::MakeFolder(folder);

    // The dump restores the snapshot into the game, which then goes on from where it was.
    BinaryWriter current;
    cSerializer save(current);
    game->Serialize(save);
    snapshot->Dump(folder, *game);
    BinaryReader reader(current.Bytes());
    cSerializer restore(reader);
    game->Serialize(restore);

    WriteInputListing();
}

void LockstepController::WriteInputListing() const
{
    char path[Util::kMaxPathLength + 1];
    std::snprintf(path, sizeof path, "%s/inputs.dat", folder.c_str());
    Util::SaveFile(path, FormatInputListing(confirmed.streams));
}

} // namespace Net
