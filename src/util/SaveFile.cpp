#include "util/FileSystem.h"
#include "util/Log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <physfs.h>
#include <system_error>
#include <unistd.h>
#include <vector>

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

/// What `mkostemp` puts in place of the X's: letters and digits.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

/// "settings.sav.A1b2C3" beside "settings.sav". A person's own "notes.txt.backup" is no such name: the program's
/// files all have an extension, and six lower-case letters are a word far more often than a random suffix.
bool IsTemporaryName(const std::string& name)
{
    const std::size_t suffixStart = name.size() - std::min(name.size(), kTemporarySuffix.size());
    const std::string_view suffix = std::string_view(name).substr(suffixStart);
    const std::string_view own = std::string_view(name).substr(0, suffixStart);
    const auto isLetterOrDigit = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    const auto isLower = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
    return suffix.size() == kTemporarySuffix.size() && suffix.front() == '.' &&
           std::ranges::all_of(suffix.substr(1), isLetterOrDigit) && !std::ranges::all_of(suffix.substr(1), isLower) &&
           own.find('.') != std::string_view::npos && own.find_last_of('.') + 1 < own.size();
}

std::error_code ReplaceHostFile(const std::string& hostPath, std::span<const std::uint8_t> bytes)
{
    std::string temporaryPath = hostPath + std::string(kTemporarySuffix);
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

int RemoveStaleTemporaries(std::string_view folder)
{
    const char* writeFolder = PHYSFS_isInit() ? PHYSFS_getWriteDir() : nullptr;
    if (!writeFolder)
        return 0;
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::path> stale;
    for (fs::recursive_directory_iterator entry(fs::path(writeFolder) / ToVirtualPath(folder), error), end;
         !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error) && IsTemporaryName(entry->path().filename()))
            stale.push_back(entry->path());
    int removed = 0;
    for (const fs::path& path : stale)
        if (fs::remove(path, error) && ++removed > 0)
            LogInfo(LogChannel::Game, "Util::RemoveStaleTemporaries -- removed '%s'", path.c_str());
    return removed;
}

bool SaveFile(std::string_view path, std::string_view text)
{
    return SaveFile(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

} // namespace Util
