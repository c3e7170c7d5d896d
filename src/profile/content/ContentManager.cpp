#include "profile/content/ContentManager.h"

#include "profile/content/PackageMounts.h"
#include "util/AppMessageBus.h"
#include "util/FileSystem.h"
#include "util/Log.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <filesystem>

namespace DLC
{
namespace
{

constexpr std::string_view kPackagesFolder = "dlc";

/// Asked of the host folder, since the name keeps its case there.
bool IsPackageFolder(const std::string& name)
{
    std::error_code error;
    return Util::ToLowerCopy(name) != ".svn" && std::filesystem::is_directory(PackageFolder(name), error);
}

} // namespace

void ContentInfo::RequestMount(AppMessageBus& bus)
{
    mountRequested = true;
    sMessage message(MessageType::MountPackage);
    message.text = nameCopy.data();
    bus.Post(std::move(message));
}

void ContentInfo::RequestUnmount(AppMessageBus& bus)
{
    available = false;
    mountRequested = false;
    sMessage message(MessageType::UnmountPackage);
    message.text = nameCopy.data();
    bus.Post(std::move(message));
}

void ContentManager::Scan()
{
    std::uint32_t added = 0;
    for (const std::string& name : Util::ListFiles(kPackagesFolder))
    {
        if (!IsPackageFolder(name) || std::ranges::find(available, name, &ContentInfo::name) != available.end())
            continue;
        // The messages carry a name of at most 31 characters, which could name another package.
        if (name.size() >= ContentInfo::kNameCopySize)
        {
            LogError(LogChannel::Load,
                     "DLC::ContentManager::Scan -- skipping '%s': a package's name has at most %zu characters",
                     name.c_str(), ContentInfo::kNameCopySize - 1);
            continue;
        }
        ContentInfo& info = available.emplace_back();
        info.id = ++added;
        info.available = true;
        info.name = name;
        name.copy(info.nameCopy.data(), name.size());
    }
    bus.Post(sMessage(MessageType::PackageListReady, 0, static_cast<std::int32_t>(available.size())));
}

void ContentManager::RemoveByName(std::string_view name)
{
    for (ContentInfo& info : available)
        if (info.name == name)
            info.RequestUnmount(bus);
    std::erase_if(available, [name](const ContentInfo& info) { return info.name == name; });
}

void ContentManager::MountAll()
{
    for (ContentInfo& info : available)
        if (!info.mountRequested)
            info.RequestMount(bus);
}

} // namespace DLC
