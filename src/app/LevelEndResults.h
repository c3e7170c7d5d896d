#pragma once

struct sLevelEndRecord;
namespace Sim
{
class cSimulation;
}

/// Fills what a finished campaign level leaves for its results screen: the music, the final score, the result,
/// the player's unlocks and purchases, and how each guard was left. A level that did not finish adds nothing.
void RecordCampaignResult(const Sim::cSimulation& simulation, sLevelEndRecord& record);
