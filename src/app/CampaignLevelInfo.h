#pragma once

#include "sim/game/CampaignGameMode.h"

/// The campaign catalogue's bonuses and grades, and the profile's stored bests, for the campaign game mode. It
/// plugs itself in for as long as it lives.
class cAppCampaignLevelInfo final : public Sim::cCampaignLevelInfo
{
public:
    cAppCampaignLevelInfo() { Sim::cCampaignGameMode::SetLevelInfo(this); }
    ~cAppCampaignLevelInfo() override { Sim::cCampaignGameMode::SetLevelInfo(nullptr); }
    cAppCampaignLevelInfo(const cAppCampaignLevelInfo&) = delete;
    cAppCampaignLevelInfo& operator=(const cAppCampaignLevelInfo&) = delete;

    std::array<std::uint32_t, kBonusCount> GetScoreBonus(cHashedString level) const override;
    std::int32_t GetGrade(cHashedString level, std::int32_t score) const override;
    bool GetBestScore(cHashedString level, std::int32_t& score) const override;
};
