#include "contentbuild/shaders/EffectCompiler.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "util/StringUtil.h"

#include <set>
#include <sstream>
#include <string>

namespace ContentBuild
{
namespace
{

constexpr std::string_view kInclude = "#include \"";

/// A file is written out only where it is first included. The driver's messages keep each file's own line numbers.
std::string Expand(cBuildJob& job, const std::string& path, std::set<std::string>& included)
{
    if (!included.insert(path).second)
        return {};

    std::istringstream source(job.Read(path));
    std::string text;
    int number = 1;
    for (std::string line; std::getline(source, line); ++number)
    {
        if (!line.starts_with(kInclude))
        {
            text += line + '\n';
            continue;
        }

        const std::size_t end = line.find('"', kInclude.size());
        if (end == std::string::npos)
            throw cContentError(Util::Format("line %d: the name of the included file has no end", number));
        const std::string name = line.substr(kInclude.size(), end - kInclude.size());
        text += "#line 1\n" + Expand(job, job.Sibling(name), included) + Util::Format("#line %d\n", number + 1);
    }
    return text;
}

} // namespace

void CompileShaderEffect(cBuildJob& job)
{
    std::set<std::string> included;
    job.Write(job.Stem() + ".fxc", Expand(job, job.SourcePath(), included));
}

} // namespace ContentBuild
