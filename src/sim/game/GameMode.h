#pragma once

#include "sim/core/SimComponent.h"
#include "util/HashedString.h"

#include <cstdint>

namespace Sim
{

struct sLevelResult;

/// The rules of one way to play: how a level begins and what its end means.
class cGameMode : public cSimComponent
{
public:
    using cSimComponent::cSimComponent;

    /// Sets up a level that does not resume from a quick save.
    virtual void Init() = 0;
    virtual void FinalizeResult(const sLevelResult& result) = 0;

    /// The tracked stat that reaching the multiplier earns in this way to play; false when it earns none.
    bool GetMultiplierStat(std::int32_t multiplier, cHashedString& stat) const;

    const char* GetName() const override { return "GameMode"; }
};

} // namespace Sim
