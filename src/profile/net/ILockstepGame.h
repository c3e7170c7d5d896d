#pragma once

#include <cstdint>

class cSerializer;

namespace Net
{

struct ConsensusEventData;

/// The part of a game's state that the lockstep controller sets before each stepping pass.
struct sLockstepStepRecord
{
    std::uint32_t reserved = 0;
    std::uint32_t enabledSystems = 0;
};

/// Every system but those of bit values 2, 8 and 32 runs while the lockstep controller steps the game.
constexpr std::uint32_t kLockstepSystems = ~(2u | 8u | 32u);

/// What the lockstep controller needs of the game that it steps.
class ILockstepGame
{
public:
    virtual ~ILockstepGame() = default;
    /// Reads or writes the whole game state.
    virtual void Serialize(cSerializer& serializer) = 0;
    virtual void StepOneTick() = 0;
    virtual std::uint32_t GetTick() const = 0;
    /// Called with 1 before each stepping pass.
    virtual void BeginStepping(std::uint32_t mode) = 0;
    virtual sLockstepStepRecord& StepRecord() = 0;
    /// Called with 0 before each stepping pass, after the step record is set.
    virtual void SetStepMode(std::uint32_t mode) = 0;
    /// Called once each time the game's own target-changed flag comes back in the confirmed state.
    virtual void OnTargetChanged() = 0;
    virtual void SetInput(std::uint32_t playerId, std::uint32_t input) = 0;
    virtual void ApplyEvent(const ConsensusEventData& event) = 0;
};

} // namespace Net
