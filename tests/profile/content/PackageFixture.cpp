#include "PackageFixture.h"

#include "util/FileSystem.h"
#include "util/StartupOptions.h"

#include <fstream>

PackageFixture::PackageFixture()
{
    std::filesystem::create_directories(files.Root() / "dlc");
    Util::MountFS("/dlc", (files.Root() / "dlc").string());
    luaLibraries.emplace();
    luaLibraries->Register({{"UnlockAll", [](const LuaObject&) { StartupOptions().unlockEverything = true; }}});
    localization.emplace();
    bus.AddListener([this](const sMessage& message) { posted.push_back(message); });
    Leaderboards::Clear();
}

PackageFixture::~PackageFixture()
{
    content.reset();
    trophies.reset();
    attributes.reset();
    commentary.reset();
    tracking.reset();
    unlocks.reset();
    campaigns.reset();
    Leaderboards::Clear();
    StartupOptions().unlockEverything = false;
}

void PackageFixture::MakeCatalogues()
{
    tracking.emplace();
    campaigns.emplace();
    unlocks.emplace();
    commentary.emplace();
    attributes.emplace();
    trophies.emplace();
}

std::string PackageFixture::WritePackageFile(std::string_view path, std::string_view text) const
{
    const std::filesystem::path hostPath = files.Root() / "dlc" / path;
    std::filesystem::create_directories(hostPath.parent_path());
    std::ofstream(hostPath, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    return hostPath;
}

std::string PackageFixture::WritePackageZip(std::string_view path, const TestFiles::ZipMembers& members) const
{
    // The zip writer works below the data folder; the archive is moved into place.
    const std::filesystem::path written = files.WriteZip("package-zip.tmp", members);
    const std::filesystem::path hostPath = files.Root() / "dlc" / path;
    std::filesystem::create_directories(hostPath.parent_path());
    std::filesystem::rename(written, hostPath);
    return hostPath;
}

void PackageFixture::Dispatch(int times)
{
    for (int i = 0; i < times; ++i)
        bus.Dispatch();
}

std::vector<const sMessage*> PackageFixture::Posted(MessageType type) const
{
    std::vector<const sMessage*> found;
    for (const sMessage& message : posted)
        if (message.type == type)
            found.push_back(&message);
    return found;
}

sCatalogueSizes MeasureCatalogues(cHashedString costume)
{
    return {CampaignManager::Instance().GetLevels().size(),
            CampaignManager::Instance().GetWorlds().size(),
            CampaignManager::Instance().GetCampaigns().size(),
            UnlocksManager::Instance().GetUnlocks().size(),
            cStatTrackingManager::Instance().GetTrackables().size(),
            Leaderboards::GetDefinitions().size(),
            CommentaryManager::Instance().GetCommentaries().size(),
            CommentaryManager::Instance().GetCategories().size(),
            TrophyManager::Instance().GetTrophies().size(),
            Sim::cAttributesManager::Instance().FindCostume(costume) != nullptr};
}
