#pragma once

#include <string>

namespace DLC
{

/// Each of a package's seven places goes in front of everything mounted earlier, the base data included.
void MountPackage(const std::string& name);
/// Logs each place that was not mounted.
void UnmountPackage(const std::string& name);

} // namespace DLC
