#pragma once

#include "sim/game/GameMode.h"

namespace Sim
{

class Checkpoint;

/// One player who makes their way from checkpoint to checkpoint.
class cCampaignGameMode final : public cGameMode
{
public:
    /// What a finished level gives the results screen; sim/game/CampaignResult.h has it.
    struct CampaignResult;

    using cGameMode::cGameMode;

    void Init() override;
    void FinalizeResult(const sLevelResult& result) override;
    void OnLevelStart() override;
    /// Moves the saved players to the current checkpoint.
    void SaveState(QuickSave::sSnapshot& snapshot) const override;

private:
    void SpawnPlayer(const Checkpoint* initial) const;
    void MoveToRestartCheckpoint() const;
    void RegisterGuards() const;
};

} // namespace Sim
