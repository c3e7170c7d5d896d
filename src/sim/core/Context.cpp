#include "sim/core/Context.h"

#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"

namespace Sim
{

Context Context::Of(cGameItem& item)
{
    return {&item.GetSimulation(), &item, &item, &item.GetSimulation()};
}

Context Context::Of(cSimulation& simulation)
{
    return {&simulation, &simulation, nullptr, &simulation};
}

} // namespace Sim
