#pragma once

#include "FuzzTarget.h"
#include "contentbuild/core/BuildJob.h"
#include "support/TestFiles.h"

#include <string>
#include <string_view>

namespace Fuzz
{

/// The files that a content compiler makes of one source, those whose path starts with `outputFolder`.
inline std::vector<Bytes> CompiledSeeds(const TestFiles& files, const std::string& sourcePath, std::string_view suffix,
                                        std::string_view source, void (*compile)(ContentBuild::cBuildJob&),
                                        std::string_view outputFolder)
{
    files.Write(sourcePath, source);
    ContentBuild::cBuildJob job(files.DataFolder(), sourcePath, suffix);
    compile(job);
    std::vector<Bytes> seeds;
    for (const auto& [path, bytes] : job.Outputs())
        if (path.starts_with(outputFolder))
            seeds.emplace_back(bytes.begin(), bytes.end());
    return seeds;
}

} // namespace Fuzz
