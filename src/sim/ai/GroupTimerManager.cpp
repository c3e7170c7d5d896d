#include "sim/ai/GroupTimerManager.h"

#include "sim/core/Simulation.h"
#include "sim/core/Snapshot.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/Serializer.h"

namespace Sim
{
void sGroupTimer::Serialize(cSerializer& serializer)
{
    serializer.Serialize("running", running);
    serializer.Serialize("elapsed", elapsed);
}

void GroupTimerManager::SaveState(QuickSave::sSnapshot& snapshot) const
{
    BinaryWriter writer;
    auto saved = timers;
    cSerializer(writer).Serialize("timers", saved);
    snapshot.groupTimers = writer.TakeBytes();
}

void GroupTimerManager::RestoreState(const QuickSave::sSnapshot& snapshot)
{
    BinaryReader reader(snapshot.groupTimers);
    cSerializer(reader).Serialize("timers", timers);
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
