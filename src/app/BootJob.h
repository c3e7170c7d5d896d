#pragma once

#include "profile/CampaignManager.h"
#include "profile/StatTrackingManager.h"
#include "profile/UnlocksManager.h"
#include "profile/content/CommentaryManager.h"
#include "profile/content/TipManager.h"
#include "util/HashedString.h"
#include "util/JobInterface.h"

#include <memory>
#include <vector>

struct sGameConfig;

/// Loads, on the loading worker, what every level shares, and keeps it for as long as it lives.
class BootJob final : public JobInterface
{
public:
    explicit BootJob(const sGameConfig& config) : JobInterface(JobQueue::Loading), config(config) {}
    ~BootJob() override;

    JobResult Run() override;
    const char* Name() const override { return "BootJob"; }

private:
    void LoadCatalogues();
    bool LoadTextureBanks();
    bool LoadFonts();

    const sGameConfig& config;
    // The content catalogues, in the order of their reading.
    std::unique_ptr<cStatTrackingManager> statTracking;
    std::unique_ptr<CampaignManager> campaigns;
    std::unique_ptr<TipManager> tips;
    std::unique_ptr<UnlocksManager> unlocks;
    std::unique_ptr<CommentaryManager> commentary;
    std::vector<cHashedString> banks;
    std::vector<cHashedString> fonts;
};
