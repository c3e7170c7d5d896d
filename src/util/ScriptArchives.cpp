#include "util/ScriptArchives.h"

#include "util/Log.h"
#include "util/Path.h"

#include <minizip/unzip.h>

namespace Util
{
namespace
{

bool ReadCurrentMember(unzFile zip, FileData& file)
{
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return false;
    const int bytesRead = unzReadCurrentFile(zip, file.Data(), static_cast<unsigned>(file.Size()));
    const bool checksumMatches = unzCloseCurrentFile(zip) == UNZ_OK;
    return checksumMatches && bytesRead == static_cast<int>(file.Size());
}

} // namespace

void ScriptArchives::CloseZip::operator()(void* zip) const
{
    unzClose(zip);
}

bool ScriptArchives::Open(const std::string& hostPath)
{
    unzFile zip = unzOpen64(hostPath.c_str());
    if (!zip)
        return false;

    const std::lock_guard lock(mutex);
    zips.emplace_back(zip);
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip))
    {
        unz_file_info64 info;
        char name[kMaxPathLength + 1] = {};
        if (unzGetCurrentFileInfo64(zip, &info, name, kMaxPathLength, nullptr, 0, nullptr, 0) == UNZ_OK)
            members[ToVirtualPath(name)] = {zip, unzGetOffset64(zip), info.uncompressed_size};
    }
    return true;
}

void ScriptArchives::CloseAll()
{
    const std::lock_guard lock(mutex);
    members.clear();
    zips.clear();
}

FileData ScriptArchives::Load(const std::string& virtualPath)
{
    const std::lock_guard lock(mutex);
    const auto found = members.find(virtualPath);
    if (found == members.end())
        return {};

    const sMember& member = found->second;
    FileData file = FileData::Allocate(member.size);
    if (file && unzSetOffset64(member.zip, member.directoryOffset) == UNZ_OK && ReadCurrentMember(member.zip, file))
        return file;
    LogError(LogChannel::Load, "Util::LoadScriptFile -- '%s' is damaged in its archive", virtualPath.c_str());
    return {};
}

} // namespace Util
