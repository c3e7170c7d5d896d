#pragma once

#include <string>

namespace DLC
{

/// The host folder of a package, ending in a separator: "dlc" below the write folder is what the game mounts at
/// "/dlc". It keeps the case of the package's name, which the virtual paths do not.
std::string PackageFolder(const std::string& name);

/// Each of a package's seven places goes in front of everything mounted earlier, the base data included.
void MountPackage(const std::string& name);
/// Logs each place that was not mounted.
void UnmountPackage(const std::string& name);

} // namespace DLC
