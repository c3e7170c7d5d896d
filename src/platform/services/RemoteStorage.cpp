#include "platform/services/RemoteStorage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <system_error>

namespace Services
{
namespace
{

constexpr std::string_view kService = "remote";

cRemoteStorage storage;
sRemoteStorageFaults faults;

std::uintmax_t HostFileSize(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = path.empty() ? 0 : std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

bool IsHostFile(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace

bool cRemoteStorage::FileExists(std::string_view name) const
{
    ApplyDelay(faults);
    return !faults.filesMissing && !faults.failing && IsHostFile(StorePath(kService, name));
}

std::int32_t cRemoteStorage::GetFileSize(std::string_view name) const
{
    ApplyDelay(faults);
    const std::uintmax_t size =
        std::min<std::uintmax_t>(HostFileSize(StorePath(kService, name)), std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(size) + faults.sizeChange.value_or(0);
}

std::int32_t cRemoteStorage::FileRead(std::string_view name, std::span<std::uint8_t> into) const
{
    ApplyDelay(faults);
    std::ifstream file(StorePath(kService, name), std::ios::binary);
    if (faults.failing || !file)
        return 0;
    const std::size_t limit =
        faults.readLimit ? std::min<std::size_t>(into.size(), std::max(*faults.readLimit, 0)) : into.size();
    file.read(reinterpret_cast<char*>(into.data()), static_cast<std::streamsize>(limit));
    return static_cast<std::int32_t>(file.gcount());
}

bool cRemoteStorage::FileWrite(std::string_view name, std::span<const std::uint8_t> bytes)
{
    ApplyDelay(faults);
    return !faults.refuseWrites && !faults.failing && WriteStoreFile(kService, name, bytes);
}

void cRemoteStorage::CheckFolder(std::string_view folder) const
{
    CheckStoreFolder(kService, folder);
}

cRemoteStorage* GetRemoteStorage()
{
    return IsStoreOpen() && !faults.absent ? &storage : nullptr;
}

void SetRemoteStorageFaults(const sRemoteStorageFaults& newFaults)
{
    faults = newFaults;
}

void ClearRemoteStorageFaults()
{
    faults = {};
}

} // namespace Services
