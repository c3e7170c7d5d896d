#pragma once

#include "contentbuild/core/BuildJob.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ContentBuild
{

/// What the last build read and wrote for each source. It is kept in the data folder.
struct sManifest
{
    struct sEntry
    {
        std::map<std::string, Fingerprint> inputs;
        std::vector<std::string> outputs;
        std::string refusal; ///< Why the source's check refused what was built from it; empty when it passed.
    };

    /// Empty when the folder has none.
    static sManifest Load(const std::filesystem::path& dataDir);
    bool Save(const std::filesystem::path& dataDir) const;

    std::string toolVersion;
    std::map<std::string, sEntry> sources;
};

} // namespace ContentBuild
