#include "util/FileSystem.h"

#include "util/Log.h"
#include "util/ScriptArchives.h"
#include "util/StringUtil.h"
#include "util/Xml.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <physfs.h>

namespace Util
{
namespace
{

ScriptArchives scriptArchives;

const char* LastError()
{
    return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
}

bool HasType(std::string_view path, PHYSFS_FileType type)
{
    PHYSFS_Stat status;
    return PHYSFS_isInit() && PHYSFS_stat(ToVirtualPath(path).c_str(), &status) && status.filetype == type;
}

/// Empty when a file of `size` bytes may be read.
std::string SizeFault(std::uint64_t size, std::uint64_t largestBytes)
{
    if (size <= largestBytes)
        return {};
    return Format("has %llu bytes, more than the %llu that it may have", static_cast<unsigned long long>(size),
                  static_cast<unsigned long long>(largestBytes));
}

FileData ReadAll(PHYSFS_File* file)
{
    const PHYSFS_sint64 size = PHYSFS_fileLength(file);
    FileData data = size < 0 ? FileData() : FileData::Allocate(static_cast<std::uint64_t>(size));
    if (!data || PHYSFS_readBytes(file, data.Data(), data.Size()) != size)
        return {};
    return data;
}

// The player's files are read from the write folder alone, so that nothing mounted in front of it, such as a
// package's "users" folder, can stand in for them and be saved back as the player's.
std::string PlayerHostPath(const std::string& virtualPath)
{
    const char* folder = PHYSFS_isInit() ? PHYSFS_getWriteDir() : nullptr;
    if (!folder || virtualPath.find("..") != std::string::npos || virtualPath.find('\0') != std::string::npos)
        return {};
    return std::string(folder) + "/" + virtualPath;
}

bool PlayerFileExists(const std::string& virtualPath)
{
    std::error_code error;
    const std::string hostPath = PlayerHostPath(virtualPath);
    return !hostPath.empty() && std::filesystem::is_regular_file(hostPath, error);
}

FileData LoadPlayerFile(const std::string& virtualPath, std::uint64_t largestBytes, std::string& fault)
{
    std::ifstream file(PlayerHostPath(virtualPath), std::ios::binary | std::ios::ate);
    const std::streamoff size = PlayerFileExists(virtualPath) && file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (size >= 0)
        fault = SizeFault(static_cast<std::uint64_t>(size), largestBytes);
    FileData data = size < 0 || !fault.empty() ? FileData() : FileData::Allocate(static_cast<std::uint64_t>(size));
    if (!data || !file.seekg(0).read(reinterpret_cast<char*>(data.Data()), size))
        return {};
    return data;
}

/// Reads a whole file, and says nothing; when it is there and cannot be read, `fault` says why.
FileData ReadFile(const std::string& virtualPath, std::uint64_t largestBytes, std::string& fault)
{
    if (IsPlayerPath(virtualPath))
        return LoadPlayerFile(virtualPath, largestBytes, fault);
    PHYSFS_File* file = FileExists(virtualPath) ? PHYSFS_openRead(virtualPath.c_str()) : nullptr;
    if (!file)
        return {};

    const PHYSFS_sint64 size = PHYSFS_fileLength(file);
    if (size >= 0)
        fault = SizeFault(static_cast<std::uint64_t>(size), largestBytes);
    FileData data = fault.empty() ? ReadAll(file) : FileData();
    PHYSFS_close(file);
    if (!data && fault.empty())
        fault = "is damaged or too large";
    return data;
}

} // namespace

bool InitializeFileSystem(const std::string& hostWriteFolder)
{
    if (PHYSFS_init(nullptr) && PHYSFS_setWriteDir(hostWriteFolder.c_str()))
        return true;
    LogError(LogChannel::Load, "Util::InitializeFileSystem( '%s' ) -- %s", hostWriteFolder.c_str(), LastError());
    return false;
}

void ShutdownFileSystem()
{
    scriptArchives.CloseAll();
    PHYSFS_deinit();
}

std::vector<std::string> GameDataFolders(const std::string& hostRoot)
{
    return {hostRoot + "/data/bootstrap", hostRoot + "/data-pc/bootstrap", hostRoot + "/data", hostRoot + "/data-pc"};
}

bool MountGameFolders(const std::string& hostRoot)
{
    bool foundData = false;
    for (const std::string& folder : GameDataFolders(hostRoot))
        foundData |= MountFS("/", folder);
    if (!foundData)
        return false;

    OpenArchive(hostRoot + "/data/data.zip");
    MountFS("/dlc", hostRoot + "/dlc");
    // A folder that is missing now could not be read back from after the first save.
    MakeFolder(kPlayerFolder);
    RemoveStaleTemporaries();
    MountFS("/users", hostRoot + "/users");
    return true;
}

bool MountFS(std::string_view mountPoint, const std::string& hostPath)
{
    constexpr int kSearchFirst = 0;
    return PHYSFS_isInit() && PHYSFS_mount(hostPath.c_str(), ToVirtualPath(mountPoint).c_str(), kSearchFirst);
}

bool UnmountFS(const std::string& hostPath)
{
    const int result = PHYSFS_isInit() ? PHYSFS_unmount(hostPath.c_str()) : 0;
    if (result == 0)
        LogError(LogChannel::Load, "Util::UnmountFS -- failed to unmount '%s' with value %d", hostPath.c_str(), result);
    return result != 0;
}

bool FileExists(std::string_view path)
{
    if (IsPlayerPath(path))
        return PlayerFileExists(ToVirtualPath(path));
    return HasType(path, PHYSFS_FILETYPE_REGULAR);
}

std::string GetRealDirectory(std::string_view path)
{
    if (IsPlayerPath(path))
        return PlayerFileExists(ToVirtualPath(path)) ? GetWriteFolder() + "/" + std::string(kPlayerFolder) : "";
    const char* hostPath = PHYSFS_isInit() ? PHYSFS_getRealDir(ToVirtualPath(path).c_str()) : nullptr;
    return hostPath ? hostPath : "";
}

std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension)
{
    std::vector<std::string> names;
    char** entries = PHYSFS_isInit() ? PHYSFS_enumerateFiles(ToVirtualPath(folder).c_str()) : nullptr;
    if (!entries)
        return names;

    const std::string ending = extension.empty() ? "" : "." + ToVirtualPath(extension);
    for (char** entry = entries; *entry; ++entry)
        if (std::string_view(*entry).ends_with(ending))
            names.emplace_back(*entry);
    PHYSFS_freeList(entries);
    std::ranges::sort(names);
    return names;
}

FileData LoadFile(std::string_view path, std::uint64_t largestBytes)
{
    const std::string virtualPath = ToVirtualPath(path);
    std::string fault;
    FileData data = ReadFile(virtualPath, largestBytes, fault);
    if (!fault.empty())
        LogError(LogChannel::Load, "Util::LoadFile -- '%s' %s", virtualPath.c_str(), fault.c_str());
    return data;
}

std::optional<std::string> ReadXMLFile(std::string_view path, pugi::xml_document& document, std::uint64_t largestBytes)
{
    std::string fault;
    const FileData file = ReadFile(ToVirtualPath(path), largestBytes, fault);
    if (!file)
        return fault.empty() ? "there is no such file" : "it " + fault;
    const std::optional<sXmlError> error = ParseXml(file.Text(), document);
    if (error)
        return Format("%s on line %d", error->reason.c_str(), error->line);
    return std::nullopt;
}

bool LoadXMLFile(std::string_view path, pugi::xml_document& document, std::uint64_t largestBytes)
{
    // A missing file is for the caller to speak of.
    if (!FileExists(path))
        return false;
    const std::optional<std::string> fault = ReadXMLFile(path, document, largestBytes);
    if (fault)
        LogError(LogChannel::Load, "Util::LoadXMLFile( '%s' ) -- %s", std::string(path).c_str(), fault->c_str());
    return !fault;
}

bool OpenArchive(const std::string& hostPath)
{
    return scriptArchives.Open(hostPath);
}

FileData LoadScriptFile(std::string_view path)
{
    if (FileData file = scriptArchives.Load(ToVirtualPath(path)))
        return file;
    return LoadFile(path);
}

bool IsPlayerPath(std::string_view path)
{
    const std::string virtualPath = ToVirtualPath(path);
    for (const std::string_view part : Split(virtualPath, "/"))
        if (part != ".")
            return part == kPlayerFolder;
    return false;
}

std::string GetWriteFolder()
{
    const char* folder = PHYSFS_isInit() ? PHYSFS_getWriteDir() : nullptr;
    return folder ? folder : "";
}

bool MakeFolder(std::string_view path)
{
    return PHYSFS_isInit() && PHYSFS_mkdir(ToVirtualPath(path).c_str());
}

} // namespace Util
