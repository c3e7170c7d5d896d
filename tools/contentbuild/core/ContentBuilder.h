#pragma once

#include "contentbuild/core/Compiler.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace ContentBuild
{

struct sBuildSettings
{
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;
    /// Everything is built again when this differs from the last build's.
    std::string toolVersion = {};
};

struct sBuildReport
{
    std::vector<std::string> built;  ///< The sources that were compiled, in name order.
    std::vector<std::string> errors; ///< Each begins with the name of the file at fault.
    std::size_t upToDate = 0;
};

/// Brings the data folder up to date: compiles the sources whose inputs changed or whose outputs are missing, and
/// deletes what no source makes any more.
sBuildReport BuildContent(const sBuildSettings& settings, std::span<const sCompiler> compilers);

} // namespace ContentBuild
