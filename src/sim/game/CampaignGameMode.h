#pragma once

#include "sim/game/GameMode.h"
#include "util/HashedString.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Sim
{

class Checkpoint;

/// What the campaign knows of a level beyond its data: its bonuses, its grades and the player's stored bests.
/// The application plugs one in; without it a finished level gets no result.
class cCampaignLevelInfo
{
public:
    enum Bonus : std::size_t
    {
        kUndetected,
        kDistracted,
        kNoAlarm,
        kNoKill,
        kBonusCount
    };

    virtual ~cCampaignLevelInfo() = default;
    virtual std::array<std::uint32_t, kBonusCount> GetScoreBonus(cHashedString level) const = 0;
    /// How many of the level's grade thresholds the score reaches.
    virtual std::int32_t GetGrade(cHashedString level, std::int32_t score) const = 0;
    /// The better of the stored best scores of both modes; false when there is none.
    virtual bool GetBestScore(cHashedString level, std::int32_t& score) const = 0;
};

/// One player who makes their way from checkpoint to checkpoint.
class cCampaignGameMode final : public cGameMode
{
public:
    /// What a finished level gives the results screen; sim/game/CampaignResult.h has it.
    struct CampaignResult;

    explicit cCampaignGameMode(cSimulation& owner);
    ~cCampaignGameMode() override;

    static void SetLevelInfo(const cCampaignLevelInfo* info);
    /// Null until the level has ended with a finish.
    const CampaignResult* GetCampaignResult() const { return result.get(); }

    void Init() override;
    void FinalizeResult(const sLevelResult& result) override;
    void OnLevelStart() override;
    /// Moves the saved players to the current checkpoint.
    void SaveState(QuickSave::sSnapshot& snapshot) const override;

private:
    void SpawnPlayer(const Checkpoint* initial) const;
    void MoveToRestartCheckpoint() const;
    void RegisterGuards() const;
    void FillResult(const cCampaignLevelInfo& info);

    std::unique_ptr<CampaignResult> result;
};

} // namespace Sim
