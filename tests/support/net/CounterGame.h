#pragma once

#include "profile/net/ILockstepGame.h"
#include "profile/net/LockstepTypes.h"

#include <cstdint>
#include <map>
#include <vector>

/// A small deterministic lockstep game: each tick folds every player's input into a running total. It counts the
/// controller's calls so that tests can see them.
class CounterGame final : public Net::ILockstepGame
{
public:
    static constexpr std::uint32_t kNeverDiverges = 0xFFFFFFFF;

    void Serialize(cSerializer& serializer) override;
    void StepOneTick() override;
    std::uint32_t GetTick() const override { return tick; }
    void BeginStepping(std::uint32_t mode) override { beginMode = mode; }
    Net::sLockstepStepRecord& StepRecord() override { return stepRecord; }
    void SetStepMode(std::uint32_t mode) override { stepMode = mode; }
    void OnTargetChanged() override { ++targetChanges; }
    void SetInput(std::uint32_t playerId, std::uint32_t input) override { inputs[playerId] = input; }
    void ApplyEvent(const Net::ConsensusEventData& event) override { applied.push_back(event); }

    // The state.
    std::uint32_t tick = 0;
    std::uint32_t total = 0;
    std::map<std::uint32_t, std::uint32_t> inputs;

    /// From this tick on the game adds one more each tick, as a build with a fault would.
    std::uint32_t divergesAt = kNeverDiverges;

    // What the controller did.
    std::uint32_t beginMode = 0;
    std::uint32_t stepMode = 0xFFFFFFFF;
    Net::sLockstepStepRecord stepRecord;
    int targetChanges = 0;
    int restores = 0;
    std::vector<Net::ConsensusEventData> applied;
    std::vector<std::map<std::uint32_t, std::uint32_t>> stepInputs; ///< The inputs each step saw.
};
