#pragma once

namespace Sim
{

class cSimulation;
struct sInterestSource;

/// Offers a stimulus to the guards around it. Each one who senses it gathers a squad, and those in it get an interest.
void BroadcastInterestSource(cSimulation& simulation, sInterestSource& source);

} // namespace Sim
