#pragma once

#include "util/FileData.h"
#include "util/Path.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pugi
{
class xml_document;
}

/// The virtual file system: host folders and archives mounted under one root.
///
/// Virtual paths are lower-cased on the way in and can never leave the mounted places; host paths
/// keep their case. Everything but start-up and shut-down may be called from any thread.
namespace Util
{

/// Starts with nothing mounted. Files are saved below `hostWriteFolder`.
bool InitializeFileSystem(const std::string& hostWriteFolder);
void ShutdownFileSystem();

/// The folder of the player's files, below the write folder and mounted at "/users".
inline constexpr std::string_view kPlayerFolder = "users";

/// Mounts the game's standard folders, found below `hostRoot`, and clears the player's folder of what
/// interrupted saves left. False when none of `GameDataFolders` exists.
bool MountGameFolders(const std::string& hostRoot);
/// The host folders that hold the game's data, in mounting order.
std::vector<std::string> GameDataFolders(const std::string& hostRoot);

/// Mounts a host folder or archive in front of everything mounted earlier.
bool MountFS(std::string_view mountPoint, const std::string& hostPath);
bool UnmountFS(const std::string& hostPath);

bool FileExists(std::string_view path);
/// The host folder or archive that `path` would be read from; empty when there is none.
std::string GetRealDirectory(std::string_view path);
/// The sorted names in `folder` that end in "." + `extension`; every entry for an empty extension.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension = {});

/// For a file that may be as large as the disc allows.
inline constexpr std::uint64_t kAnyFileSize = ~std::uint64_t{0};

/// Reads a whole file; the result is false when it cannot be read. A file larger than `largestBytes` is logged and not
/// read.
FileData LoadFile(std::string_view path, std::uint64_t largestBytes = kAnyFileSize);
/// Reads and parses an XML file of at most `largestBytes`, and says nothing. On failure, why, for its reader to give
/// with the file's name: "there is no such file", "it has N bytes, more than the M that it may have", "it is damaged
/// or too large", or what is wrong with its XML and on which line.
std::optional<std::string> ReadXMLFile(std::string_view path, pugi::xml_document& document, std::uint64_t largestBytes);
/// As `ReadXMLFile`; a file that is there and cannot be read is one line of the log with its name and the reason.
bool LoadXMLFile(std::string_view path, pugi::xml_document& document, std::uint64_t largestBytes);

/// Opens a zip of scripts, which stays open until shut-down.
bool OpenArchive(const std::string& hostPath);
/// Reads a Lua file: from the opened archives, newest first, else as `LoadFile` does.
FileData LoadScriptFile(std::string_view path);
/// Whether a virtual path names something in the player's folder, which scripts may not read.
bool IsPlayerPath(std::string_view path);

/// Replaces a file below the write folder, creating its folders. A failure is logged and leaves
/// the old file as it was, and so does a crash.
bool SaveFile(std::string_view path, std::span<const std::uint8_t> bytes);
bool SaveFile(std::string_view path, std::string_view text);
/// The host folder that files are saved below; empty before start-up.
std::string GetWriteFolder();
/// Creates a folder, with its parents, below the write folder.
bool MakeFolder(std::string_view path);
/// Deletes, anywhere in a folder below the write folder, the temporary files of saves that were cut short before
/// they replaced their file: those whose name is a file's own name with `SaveFile`'s suffix. Returns how many.
int RemoveStaleTemporaries(std::string_view folder = kPlayerFolder);

} // namespace Util
