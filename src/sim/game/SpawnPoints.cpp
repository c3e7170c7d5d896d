#include "sim/game/SpawnPoints.h"

#include "sim/core/Snapshot.h"

namespace Sim
{

void cSpawnPoints::SaveState(QuickSave::sSnapshot& snapshot) const
{
    snapshot.spawnPoints = points;
}

void cSpawnPoints::RestoreState(const QuickSave::sSnapshot& snapshot)
{
    points = snapshot.spawnPoints;
}

} // namespace Sim
