#include "profile/content/PackageMounts.h"

#include "util/FileSystem.h"

#include <array>

namespace DLC
{
namespace
{

struct sMount
{
    const char* folder;     ///< Below the package's folder.
    const char* mountPoint; ///< "%s" is the package's name.
};

// In mounting order: the last is searched first.
constexpr std::array<sMount, 7> kMounts = {{
    {"", "%s"},
    {"data", "/"},
    {"data-pc", "/"},
    {"data-pc/localization/", "%s/localization"},
    {"data/data.zip", "/"},
    {"data-pc/data-pc.zip", "/"},
    {"data-pc/canims.zip", "/"},
}};

std::string MountPoint(const sMount& mount, const std::string& name)
{
    std::string point = mount.mountPoint;
    if (const std::size_t at = point.find("%s"); at != std::string::npos)
        point.replace(at, 2, name);
    return point;
}

} // namespace

std::string PackageFolder(const std::string& name)
{
    return Util::GetWriteFolder() + "/dlc/" + name + "/";
}

void MountPackage(const std::string& name)
{
    const std::string folder = PackageFolder(name);
    for (const sMount& mount : kMounts)
        Util::MountFS(MountPoint(mount, name), folder + mount.folder);
}

void UnmountPackage(const std::string& name)
{
    const std::string folder = PackageFolder(name);
    for (const sMount& mount : kMounts)
        Util::UnmountFS(folder + mount.folder);
}

} // namespace DLC
