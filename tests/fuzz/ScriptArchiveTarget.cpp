#include "FuzzTarget.h"
#include "HostFiles.h"

#include "util/ScriptArchives.h"

#include <string>

namespace
{

/// The members of the seeds; a script is read by a path that it is known by.
constexpr const char* kScripts[] = {"lib/actions.lua", "levels/docks/script.lua", "stategraphs/guard.lua", "empty.lua"};

const TestFiles* files = nullptr;
std::string zipPath;

} // namespace

const char* const Fuzz::kContentFiles = R"(\.zip$)";

void Fuzz::SetUp()
{
    files = &KeepUntilExit<TestFiles>();
    zipPath = (files->Root() / "data/data.zip").string();
}

/// An archive of scripts as the game's data ships them, one of them empty, and one named in upper case.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {ZipSeed(*files, {{kScripts[0], "Actions = { wait = 1 }"},
                             {"Levels/Docks/Script.lua", "dofile('lib/actions.lua')"},
                             {kScripts[2], std::string(2000, '-')},
                             {kScripts[3], ""}})};
}

/// Opened and indexed, and each script read from it, as a level's scripts load.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    WriteHostFile(zipPath, bytes);
    Util::ScriptArchives archives;
    if (!archives.Open(zipPath))
        return;
    for (const char* script : kScripts)
        archives.Load(script);
}
