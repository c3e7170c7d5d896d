#pragma once

#include "sim/core/SimComponent.h"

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

    const char* GetName() const override { return "GameMode"; }
};

} // namespace Sim
