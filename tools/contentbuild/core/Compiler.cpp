#include "contentbuild/core/Compiler.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "contentbuild/core/LuaSource.h"

#include <tinyxml.h>

namespace ContentBuild
{

void CopyLua(cBuildJob& job)
{
    const std::string text = job.ReadSource();
    CheckLuaSyntax(text, job.SourcePath());
    job.Write(job.SourcePath(), text);
}

void CopyXml(cBuildJob& job)
{
    const std::string text = job.ReadSource();
    TiXmlDocument document;
    document.Parse(text.c_str());
    if (document.Error())
        throw cContentError(job.SourcePath() + ":" + std::to_string(document.ErrorRow()) + ": " + document.ErrorDesc());
    job.Write(job.SourcePath(), text);
}

} // namespace ContentBuild
