#pragma once

#include "profile/CampaignManager.h"
#include "profile/StatTrackingManager.h"
#include "profile/UnlocksManager.h"
#include "profile/content/CommentaryManager.h"
#include "profile/content/GameContentManager.h"
#include "profile/online/Leaderboards.h"
#include "profile/online/TrophyManager.h"
#include "sim/core/AttributesManager.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "util/AppMessageBus.h"
#include "util/LocalizationManager.h"
#include "util/LuaLibRegistry.h"

#include <optional>
#include <vector>

/// The catalogues over a private installation with a "dlc" folder, and the content manager on a bus of its own.
class PackageFixture
{
public:
    PackageFixture();
    ~PackageFixture();

    /// Writes a file below "dlc", creating its folders; returns its host path.
    std::string WritePackageFile(std::string_view path, std::string_view text) const;
    std::string WritePackageZip(std::string_view path, const TestFiles::ZipMembers& members) const;
    void MakeCatalogues();
    void Dispatch(int times = 1);
    std::vector<const sMessage*> Posted(MessageType type) const;
    void ClearPosted() { posted.clear(); }

    TestFiles files;
    LogCapture log;
    AppMessageBus bus;
    std::optional<LuaLibRegistry> luaLibraries;
    std::optional<Localizer::LocalizationManager> localization;
    std::optional<CampaignManager> campaigns;
    std::optional<UnlocksManager> unlocks;
    std::optional<cStatTrackingManager> tracking;
    std::optional<CommentaryManager> commentary;
    std::optional<Sim::cAttributesManager> attributes;
    std::optional<TrophyManager> trophies;
    std::optional<DLC::GameContentManager> content;

private:
    std::vector<sMessage> posted;
};

/// How many entries each catalogue holds.
struct sCatalogueSizes
{
    std::size_t levels, worlds, campaigns, unlocks, trackables, definitions, commentaries, categories, trophies;
    bool hasCostume;

    bool operator==(const sCatalogueSizes&) const = default;
};

sCatalogueSizes MeasureCatalogues(cHashedString costume);
