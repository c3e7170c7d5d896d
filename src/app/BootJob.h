#pragma once

#include "profile/CampaignManager.h"
#include "profile/StatTrackingManager.h"
#include "profile/UnlocksManager.h"
#include "profile/content/CommentaryManager.h"
#include "profile/content/TipManager.h"
#include "screens/campaign/TovakUIConfig.h"
#include "util/HashedString.h"
#include "util/JobInterface.h"

#include <memory>
#include <vector>

struct sGameConfig;

namespace UI
{
class cScreenManager;
}

/// Loads, on the loading worker, what every level shares, and keeps it for as long as it lives.
class BootJob final : public JobInterface
{
public:
    BootJob(const sGameConfig& config, UI::cScreenManager& screens)
        : JobInterface(JobQueue::Loading), config(config), screens(screens)
    {
    }
    ~BootJob() override;

    JobResult Run() override;
    const char* Name() const override { return "BootJob"; }

private:
    void LoadCatalogues();
    bool LoadTextureBanks();
    bool LoadFonts();
    void LoadScreens();

    const sGameConfig& config;
    UI::cScreenManager& screens;
    std::vector<cHashedString> layouts;
    // The content catalogues, in the order of their reading.
    std::unique_ptr<cStatTrackingManager> statTracking;
    std::unique_ptr<CampaignManager> campaigns;
    std::unique_ptr<TipManager> tips;
    std::unique_ptr<UnlocksManager> unlocks;
    std::unique_ptr<CommentaryManager> commentary;
    std::unique_ptr<UI::TovakUIConfig> uiConfig;
    std::vector<cHashedString> banks;
    std::vector<cHashedString> fonts;
};
