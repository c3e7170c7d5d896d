#pragma once

#include "util/HashedString.h"
#include "util/JobInterface.h"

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
    bool LoadTextureBanks();
    bool LoadFonts();
    void LoadScreens();

    const sGameConfig& config;
    UI::cScreenManager& screens;
    std::vector<cHashedString> layouts;
    std::vector<cHashedString> banks;
    std::vector<cHashedString> fonts;
};
