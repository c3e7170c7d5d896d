#include "contentbuild/core/Compiler.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "contentbuild/core/LuaSource.h"
#include "util/Xml.h"

#include <pugixml.hpp>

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
    pugi::xml_document document;
    if (const std::optional<Util::sXmlError> error = Util::ParseXml(text, document))
        throw cContentError(job.SourcePath() + ":" + std::to_string(error->line) + ": " + error->reason);
    job.Write(job.SourcePath(), text);
}

} // namespace ContentBuild
