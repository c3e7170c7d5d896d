#pragma once

#include "sim/core/Simulation.h"

namespace Sim
{

/// The game's simulation: the one place that knows every concrete manager and item component.
class TovakSimulation final : public cSimulation
{
public:
    using cSimulation::cSimulation;

    void CreateItemComponents(cGameItem& item) override;

private:
    void CreateManagers() override;
    void Populate() override;
};

} // namespace Sim
