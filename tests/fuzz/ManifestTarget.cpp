#include "Catalogues.h"
#include "FuzzTarget.h"
#include "HostFiles.h"

#include "profile/content/Package.h"
#include "util/AppMessageBus.h"
#include "util/FileSystem.h"
#include "util/LuaLibRegistry.h"

namespace
{

constexpr const char* kPackage = "fuzz";

/// The installation with its "dlc" folder mounted, and the functions that data files may call.
struct sInstallation
{
    sInstallation()
    {
        std::filesystem::create_directories(files.Root() / "dlc" / kPackage);
        Util::MountFS("/dlc", (files.Root() / "dlc").string());
    }

    TestFiles files;
    LuaLibRegistry luaLibraries;
};

sInstallation* installation = nullptr;

} // namespace

const char* const Fuzz::kContentFiles = "";

void Fuzz::SetUp()
{
    installation = &KeepUntilExit<sInstallation>();
}

/// A package that adds to every catalogue, and one that adds nothing.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {TextSeed(R"(Manifest = {
        id = "alpha",
        Worlds = { { id = "alpha_world" } },
        Levels = { { id = "alpha_docks", world = 0, level = 2, filename = "alpha_docks" } },
        Campaigns = { { name = "alpha_run", levels = { { level = "alpha_docks", unlocks = { "alpha_hook" } } } } },
        Unlocks = { { id = "alpha_hook", category = "tools" } },
        Trackables = { { id = "alpha_steps", cset = "stats", total = 3, trophy = "ACH_ALPHA" } },
        Leaderboards = { Store = { { name = "alpha_docks", normal = { complete = "Alpha_Docks" } } } },
        Commentary = { Categories = { { id = "alpha_cat" } },
                       Commentaries = { { id = "alpha_talk", level = "alpha_docks", category = "alpha_cat" } } },
        costumes = { { name = "alpha_coat" } },
        trophies = { { name = "ACH_ALPHA" } },
    })"),
            TextSeed(R"(Manifest = { id = "beta" })")};
}

/// Loaded into the catalogues as the content manager loads a package found in "dlc", then unloaded.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    WriteHostFile(installation->files.Root() / "dlc" / kPackage / "package.lua", bytes);
    const sCatalogues catalogues;
    AppMessageBus bus;
    DLC::GameContentManager::LoadedPackage package{kPackage, {}};
    if (DLC::LoadPackage(bus, package))
        DLC::UnloadPackage(bus, package);
}
