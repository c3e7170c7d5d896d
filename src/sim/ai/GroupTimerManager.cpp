#include "sim/ai/GroupTimerManager.h"

#include "sim/core/Simulation.h"
#include "sim/core/SnapshotBlock.h"

namespace Sim
{
void sGroupTimer::Serialize(cSerializer& serializer)
{
    serializer.Serialize("running", running);
    serializer.Serialize("elapsed", elapsed);
}

void GroupTimerManager::SaveState(QuickSave::sSnapshot& snapshot) const
{
    snapshot.groupTimers = QuickSave::WriteBlock("timers", timers);
}

void GroupTimerManager::RestoreState(const QuickSave::sSnapshot& snapshot)
{
    QuickSave::ReadBlock(snapshot.groupTimers, "timers", timers, "group timers");
}

void GroupTimerManager::Update(float dt)
{
    if (GetSimulation().IsTimeStopped())
        return;
    for (auto& [group, timer] : timers)
    {
        if (timer.running)
            timer.elapsed += dt;
    }
}
} // namespace Sim
