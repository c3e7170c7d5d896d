#include "support/sim/StateHash.h"

#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/QuickSave.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/BinaryWriter.h"

namespace
{

void WriteUnsavedState(BinaryWriter& writer, const Sim::cGameItem& item)
{
    writer.WriteVect2(item.GetPosition());
    if (const Sim::cPhysicsComponent* physics = item.GetPhysics())
    {
        writer.WriteVect2(physics->GetVelocity());
        writer.WriteF32(physics->Body().groundSpeed);
        writer.Write(physics->GetContactKind());
    }
    if (const StateGraph::cStateGraphInstanceState* graph = item.GetStateGraph())
    {
        writer.Write(graph->GetCurrentState());
        writer.WriteF32(graph->GetTimeInState());
    }
    if (const Sim::cCombatComponent* combat = item.GetCombat())
        writer.WriteF32(combat->GetHealth());
}

} // namespace

std::uint64_t HashState(const Sim::cSimulation& simulation)
{
    QuickSave::sSnapshot snapshot;
    simulation.SaveState(snapshot);
    BinaryWriter writer;
    writer.WriteBytes(QuickSave::WriteSnapshot(snapshot));
    for (const Sim::cGameItem* item : simulation.GetRegistry().GetActiveItems())
        WriteUnsavedState(writer, *item);
    return QuickSave::Checksum(writer.Bytes());
}
