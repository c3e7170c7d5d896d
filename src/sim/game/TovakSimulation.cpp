#include "sim/game/TovakSimulation.h"

#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/game/CampaignGameMode.h"
#include "sim/game/FogOfWarComponent.h"
#include "sim/game/PickupComponent.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/game/SpawnPoints.h"
#include "sim/game/TeleporterComponent.h"
#include "sim/scripting/TriggerManager.h"
#include "sim/stategraph/StateGraphInstanceState.h"

namespace Sim
{

/// In the order of `sManagers`, which is the order in which they are called.
void TovakSimulation::CreateManagers()
{
    AddManager<TriggerManager>("Triggermanager"_hash, &sManagers::triggers);
    AddManager<cSpawnPoints>("SpawnPoints"_hash, &sManagers::spawnPoints);
    AddManager<cCampaignGameMode>("GameMode"_hash, &sManagers::gameMode);
}

/// In the order of `ComponentKind`.
void TovakSimulation::CreateItemComponents(cGameItem& item)
{
    using Kind = ComponentKind;
    using Slot = sItemComponents;
    const sGameItemAttributes& type = item.GetAttributes();

    if (type.inventory)
        item.AddComponent<cPlayerInventoryComponent>(Kind::Inventory, &Slot::inventory);
    if (type.pickup)
        item.AddComponent<cPickupComponent>(Kind::Pickup, &Slot::pickup);
    if (type.stateGraph)
        item.AddComponent<StateGraph::cStateGraphInstanceState>(Kind::StateGraph, &Slot::stateGraph);
    if (type.teleporter)
        item.AddComponent<TeleporterComponent>(Kind::Teleporter, &Slot::teleporter);
    if (type.fogOfWar)
        item.AddComponent<FogOfWarComponent>(Kind::FogOfWar, &Slot::fogOfWar);
}

void TovakSimulation::Populate()
{
    GetGameMode()->Init();
}

} // namespace Sim
