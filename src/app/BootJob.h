#pragma once

#include "util/HashedString.h"
#include "util/JobInterface.h"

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
    bool LoadTextureBanks();
    bool LoadFonts();

    const sGameConfig& config;
    std::vector<cHashedString> banks;
    std::vector<cHashedString> fonts;
};
