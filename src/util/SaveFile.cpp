#include "util/FileSystem.h"
#include "util/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <physfs.h>
#include <system_error>
#include <unistd.h>

namespace Util
{
namespace
{

bool WriteAndSync(int file, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return fsync(file) == 0;
}

/// Makes a rename in the folder last. Not every file system can, and the file is whole either way.
void SyncFolder(const std::string& hostFolder)
{
    const int folder = open(hostFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    fsync(folder);
    close(folder);
}

std::error_code ReplaceHostFile(const std::string& hostPath, std::span<const std::uint8_t> bytes)
{
    std::string temporaryPath = hostPath + ".XXXXXX";
    const int file = mkostemp(temporaryPath.data(), O_CLOEXEC);
    if (file < 0)
        return {errno, std::generic_category()};

    std::error_code error;
    if (!WriteAndSync(file, bytes) || std::rename(temporaryPath.c_str(), hostPath.c_str()) != 0)
    {
        error = {errno, std::generic_category()};
        unlink(temporaryPath.c_str());
    }
    close(file);
    SyncFolder(std::string(GetDirectory(hostPath)));
    return error;
}

std::error_code SaveBelowWriteFolder(const std::string& path, std::span<const std::uint8_t> bytes)
{
    const char* writeFolder = PHYSFS_isInit() ? PHYSFS_getWriteDir() : nullptr;
    const std::string_view folder = GetDirectory(path);
    // `MakeFolder` refuses a folder that leaves the write folder through ".." or a link.
    if (!writeFolder || path.find('\0') != std::string::npos || (!folder.empty() && !MakeFolder(folder)))
        return std::make_error_code(std::errc::permission_denied);
    return ReplaceHostFile(std::string(writeFolder) + "/" + path, bytes);
}

} // namespace

bool SaveFile(std::string_view path, std::span<const std::uint8_t> bytes)
{
    const std::string virtualPath = ToVirtualPath(path);
    const std::error_code error = SaveBelowWriteFolder(virtualPath, bytes);
    if (error)
        LogError(LogChannel::Game, "Util::SaveFile( '%s' ) -- %s", virtualPath.c_str(), error.message().c_str());
    return !error;
}

bool SaveFile(std::string_view path, std::string_view text)
{
    return SaveFile(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

} // namespace Util
