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
#include <random>
#include <sys/stat.h>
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

/// A temporary file's name is its file's own name, a dot and six letters or digits, of which one at least is not a
/// lower-case letter: "settings.sav.A1b2C3" beside "settings.sav". A person's own "notes.txt.backup" is no such
/// name, and the program's files all have an extension.
constexpr std::size_t kSuffixLength = 6;
constexpr std::string_view kSuffixCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int kCreateAttempts = 100;

bool IsLower(char c)
{
    return std::islower(static_cast<unsigned char>(c)) != 0;
}

bool IsTemporaryName(const std::string& name)
{
    const std::size_t suffixStart = name.size() - std::min(name.size(), kSuffixLength + 1);
    const std::string_view suffix = std::string_view(name).substr(suffixStart);
    const std::string_view own = std::string_view(name).substr(0, suffixStart);
    const auto isLetterOrDigit = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    return suffix.size() == kSuffixLength + 1 && suffix.front() == '.' &&
           std::ranges::all_of(suffix.substr(1), isLetterOrDigit) && !std::ranges::all_of(suffix.substr(1), IsLower) &&
           own.find('.') != std::string_view::npos && own.find_last_of('.') + 1 < own.size();
}

/// Drawn again while it is all lower case, which would read as a person's own extension.
std::string RandomSuffix()
{
    static thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kSuffixCharacters.size() - 1);
    std::string suffix(kSuffixLength, 'a');
    while (std::ranges::all_of(suffix, IsLower))
        std::ranges::generate(suffix, [&] { return kSuffixCharacters[pick(random)]; });
    return "." + suffix;
}

/// A new file of a name that no other file has, open for writing, or -1.
int CreateTemporaryFile(const std::string& hostPath, std::string& temporaryPath)
{
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt)
    {
        temporaryPath = hostPath + RandomSuffix();
        const int file = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

std::error_code ReplaceHostFile(const std::string& hostPath, std::span<const std::uint8_t> bytes)
{
    std::string temporaryPath;
    const int file = CreateTemporaryFile(hostPath, temporaryPath);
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

/// Why a folder below the write folder could not be made: a part of it that stands there as a file, else what the
/// file system answered. A link on the way is refused, as is a path that climbs out through "..".
std::error_code FolderFailure(const char* writeFolder, std::string_view folder, PHYSFS_ErrorCode answer)
{
    namespace fs = std::filesystem;
    fs::path host = writeFolder;
    for (const fs::path& part : fs::path(folder))
    {
        if (part == "..")
            return std::make_error_code(std::errc::permission_denied); // Never looked for outside the write folder.
        host /= part;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(host, error);
        if (!fs::exists(status))
            break;
        if (!fs::is_directory(status) && !fs::is_symlink(status))
            return std::make_error_code(std::errc::not_a_directory);
    }
    switch (answer)
    {
    case PHYSFS_ERR_READ_ONLY:
        return std::make_error_code(std::errc::read_only_file_system);
    case PHYSFS_ERR_NO_SPACE:
        return std::make_error_code(std::errc::no_space_on_device);
    case PHYSFS_ERR_IO:
        return std::make_error_code(std::errc::io_error);
    default:
        return std::make_error_code(std::errc::permission_denied);
    }
}

std::error_code SaveBelowWriteFolder(const std::string& path, std::span<const std::uint8_t> bytes)
{
    const char* writeFolder = PHYSFS_isInit() ? PHYSFS_getWriteDir() : nullptr;
    const std::string_view folder = GetDirectory(path);
    if (!writeFolder || path.find('\0') != std::string::npos)
        return std::make_error_code(std::errc::permission_denied);
    // `MakeFolder` refuses a folder that leaves the write folder through ".." or a link.
    if (!folder.empty() && !MakeFolder(folder))
        return FolderFailure(writeFolder, folder, PHYSFS_getLastErrorCode());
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
