#include "profile/content/Package.h"

#include "profile/CampaignManager.h"
#include "profile/StatTrackingManager.h"
#include "profile/UnlocksManager.h"
#include "profile/content/CommentaryManager.h"
#include "profile/content/PackageMounts.h"
#include "profile/online/Leaderboards.h"
#include "profile/online/TrophyManager.h"
#include "sim/core/AttributesManager.h"
#include "sound/FenkSound.h"
#include "util/AppMessageBus.h"
#include "util/LocalizationManager.h"
#include "util/LuaObject.h"
#include "util/StartupOptions.h"
#include "util/TagSet.h"

namespace DLC
{
namespace
{

constexpr std::string_view kManifestFile = "package.lua";

std::string Localization(const std::string& name)
{
    return name + "/localization";
}

void LoadSounds(const LuaObject& manifest, cHashedString id)
{
    const std::string project = manifest.GetString("sounds");
    if (project.empty() || StartupOptions().noSound || !FenkSound::Exists())
        return;
    FenkSound::Instance().LoadProject(project, id.value);
    FenkSound::Instance().ReloadGroups();
}

void ReadCatalogues(const LuaObject& manifest, const cTagSet& tags)
{
    CampaignManager::Instance().ReadCampaigns(manifest, tags, kManifestFile);
    CampaignManager::Instance().ReadWorldsAndLevels(manifest, tags);
    if (Sim::cAttributesManager::Exists())
        Sim::cAttributesManager::Instance().ReadCostumes(manifest, tags);
    if (UnlocksManager::Exists())
        UnlocksManager::Instance().ReadUnlocks(manifest, tags, kManifestFile);
    if (const LuaObject trophies = manifest.Table("trophies"); trophies && TrophyManager::Exists())
        TrophyManager::Instance().ReadTrophies(trophies);
    if (cStatTrackingManager::Exists())
        cStatTrackingManager::Instance().ReadTrackables(manifest, tags);
    Leaderboards::ReadDefinitions(manifest, tags, kManifestFile);
    if (const LuaObject commentary = manifest.Table("Commentary"); commentary && CommentaryManager::Exists())
    {
        CommentaryManager::Instance().ReadCategories(commentary, tags, kManifestFile);
        CommentaryManager::Instance().ReadCommentaries(commentary, tags, kManifestFile);
    }
}

void RemoveFromCatalogues(const cTagSet& tags)
{
    if (CommentaryManager::Exists())
        CommentaryManager::Instance().RemoveTagged(tags);
    CampaignManager::Instance().RemoveContentWithTags(tags);
    if (Sim::cAttributesManager::Exists())
        Sim::cAttributesManager::Instance().RemoveTagged(tags);
    if (UnlocksManager::Exists())
        UnlocksManager::Instance().RemoveUnlocksWithTags(tags);
    if (cStatTrackingManager::Exists())
        cStatTrackingManager::Instance().RemoveTrackablesWithTags(tags);
    Leaderboards::RemoveTagged(tags);
}

} // namespace

bool LoadPackage(AppMessageBus& bus, GameContentManager::LoadedPackage& package)
{
    if (!CampaignManager::Exists())
        return false;
    MountPackage(package.name);
    if (Localizer::LocalizationManager::Exists())
        Localizer::LocalizationManager::Instance().AddFolder(Localization(package.name));

    // Downloaded code: it gets the sandbox's core libraries and none of the program's functions.
    LuaObject file;
    if (!file.LoadFile(package.name + "/" + std::string(kManifestFile), LuaLibs::None))
    {
        UnmountPackage(package.name);
        return true;
    }
    const LuaObject manifest = file.Table("Manifest");
    if (!manifest)
        return true;

    package.id = manifest.GetHash("id");
    const cTagSet tags{package.id};
    LoadSounds(manifest, package.id);
    ReadCatalogues(manifest, tags);
    bus.Post(sMessage(MessageType::ContentAdded, static_cast<std::int32_t>(package.id.value)));
    return true;
}

void UnloadPackage(AppMessageBus& bus, const GameContentManager::LoadedPackage& package)
{
    if (!CampaignManager::Exists())
        return;
    RemoveFromCatalogues(cTagSet{package.id});
    if (FenkSound::Exists())
        FenkSound::Instance().UnloadProject(package.id.value);
    UnmountPackage(package.name);
    bus.Post(sMessage(MessageType::ContentRemoved, static_cast<std::int32_t>(package.id.value)));
}

} // namespace DLC
