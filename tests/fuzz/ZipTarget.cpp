#include "FuzzTarget.h"
#include "HostFiles.h"

#include "util/FileSystem.h"

#include <string>

namespace
{

const TestFiles* files = nullptr;
std::string zipPath;

/// Folders below this many others are not looked into, so that a name that lists itself ends.
constexpr int kDeepestFolder = 8;

/// Every file below the folder, read whole.
void ReadAll(const std::string& folder, int depth = 0)
{
    for (const std::string& name : Util::ListFiles(folder))
    {
        const std::string path = folder.empty() ? name : folder + "/" + name;
        if (Util::FileExists(path))
            Util::LoadFile(path);
        else if (depth < kDeepestFolder)
            ReadAll(path, depth + 1);
    }
}

} // namespace

const char* const Fuzz::kContentFiles = R"(\.zip$)";

void Fuzz::SetUp()
{
    files = &KeepUntilExit<TestFiles>();
    zipPath = (files->Root() / "package.zip").string();
}

/// A package's archive, as the content manager finds one: its manifest, a texture that stands in for the game's, and
/// a folder in a folder.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {ZipSeed(*files, {{"beta/package.lua", R"(Manifest = { id = "beta" })"},
                             {"textures/shared.tex", "beta"},
                             {"levels/docks/objectives.lua", "Seals = {}"}}),
            ZipSeed(*files, {})};
}

/// Mounted in front of the data as a package is, listed and read through, and unmounted.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    WriteHostFile(zipPath, bytes);
    if (!Util::MountFS("/", zipPath))
        return;
    ReadAll("");
    Util::UnmountFS(zipPath);
}
