#include "contentbuild/core/Compiler.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/LuaSource.h"

namespace ContentBuild
{

void CopyLua(cBuildJob& job)
{
    const std::string text = job.ReadSource();
    CheckLuaSyntax(text, job.SourcePath());
    job.Write(job.SourcePath(), text);
}

} // namespace ContentBuild
