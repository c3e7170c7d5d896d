#include "contentbuild/sound/SoundCompiler.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/LuaSource.h"
#include "contentbuild/sound/Synthesiser.h"
#include "util/StringUtil.h"

#include <filesystem>

namespace ContentBuild
{
namespace
{

/// Writes the events' samples, and returns the events as the project lists them.
std::string CompileEvents(cBuildJob& job, const cSourceValue& events, const std::string& folder, bool areCues)
{
    const std::string project = std::filesystem::path(job.Stem()).filename();
    std::string lua = "{\n";
    for (const cSourceValue& event : events.Fields())
    {
        event.AllowOnly({"seconds", "notes", "category", "volume", "loop", "stream", "dry", "fadeout", "parameters"});
        const std::string file = Util::ToLowerCopy(project + "/" + folder + "/" + event.Key() + ".wav");
        job.Write(job.Sibling(file), EncodeWave(Synthesise(event, areCues || event["loop"].Bool(false))));
        lua += "[" + QuoteLua(event.Key()) + "] = { file = " + QuoteLua(file) + ", " +
               event.FieldsToLua({"seconds", "notes"}) + " },\n";
    }
    return lua + "}";
}

} // namespace

void CompileSoundProject(cBuildJob& job)
{
    const cSourceValue source = RunLuaSource(job).globals;
    source.AllowOnly({"categories", "groups", "cues", "musicparameters", "reverbs"});

    std::string lua;
    for (const char* key : {"categories", "musicparameters", "reverbs"})
        if (source.Has(key))
            lua += std::string(key) + " = " + source[key].ToLua() + "\n";
    lua += "cues = " + CompileEvents(job, source["cues"], "cues", true) + "\ngroups = {\n";
    for (const cSourceValue& group : source["groups"].Fields())
        lua += "[" + QuoteLua(group.Key()) + "] = " + CompileEvents(job, group, group.Key(), false) + ",\n";
    job.Write(job.Stem() + ".fev", lua + "}\n");
}

} // namespace ContentBuild
