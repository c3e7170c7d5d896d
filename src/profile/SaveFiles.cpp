#include "profile/SaveFiles.h"

#include "platform/services/RemoteStorage.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/FileSystem.h"
#include "util/StartupOptions.h"

#include <algorithm>

namespace SaveFiles
{
namespace
{

LoadResult ReadRemoteFile(std::string_view name, std::span<std::uint8_t> block)
{
    Services::cRemoteStorage* storage = Services::GetRemoteStorage();
    if (!storage)
        return LoadResult::Failure;
    if (!storage->FileExists(name))
        return LoadResult::Missing;
    if (static_cast<std::size_t>(storage->GetFileSize(name)) != block.size())
        return LoadResult::Damaged;
    const std::int32_t read = storage->FileRead(name, block);
    return static_cast<std::size_t>(read) == block.size() ? LoadResult::Success : LoadResult::Damaged;
}

LoadResult ReadLocalFile(std::string_view name, std::span<std::uint8_t> block)
{
    if (name.size() > Util::kMaxPathLength || Util::GetRealDirectory(name).empty())
        return LoadResult::Missing;
    const Util::FileData file = Util::LoadFile(name);
    if (!file)
        return LoadResult::Failure;
    if (file.Size() != block.size())
        return LoadResult::Damaged;
    std::ranges::copy(file.Bytes(), block.begin());
    return LoadResult::Success;
}

} // namespace

std::vector<std::uint8_t> Pack(std::span<const std::uint8_t> payload, std::size_t blockSize)
{
    if (payload.size() > blockSize - kLengthSize)
        return {};
    BinaryWriter writer;
    writer.WriteByteVector(payload);
    std::vector<std::uint8_t> block = writer.TakeBytes();
    block.resize(blockSize);
    return block;
}

bool Unpack(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& payload)
{
    BinaryReader reader(block);
    const std::uint32_t length = reader.ReadU32();
    if (reader.Failed() || length > reader.Remaining())
        return false;
    const auto bytes = reader.Take(length);
    payload.assign(bytes.begin(), bytes.end());
    return true;
}

void CheckPlayerFolder()
{
    if (const Services::cRemoteStorage* storage = Services::GetRemoteStorage();
        storage && StartupOptions().platformServices)
        storage->CheckFolder(kPlayerFolder);
}

std::int32_t WriteSaveFile(std::string_view name, std::span<const std::uint8_t> block)
{
    if (!StartupOptions().platformServices)
        return Util::SaveFile(name, block) ? 0 : 1;
    Services::cRemoteStorage* storage = Services::GetRemoteStorage();
    return storage && storage->FileWrite(name, block) ? 0 : 1;
}

LoadResult ReadSaveFile(std::string_view name, std::span<std::uint8_t> block)
{
    return StartupOptions().platformServices ? ReadRemoteFile(name, block) : ReadLocalFile(name, block);
}

} // namespace SaveFiles
