#include "app/LevelEndResults.h"

#include "session/LevelEndRecord.h"
#include "sim/core/GameItem.h"
#include "sim/core/SimState.h"
#include "sim/core/Simulation.h"
#include "sim/game/CampaignResult.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "util/BinaryWriter.h"
#include "util/Serializer.h"

namespace
{

void RecordResultBytes(const Sim::cSimulation& simulation, sLevelEndRecord& record)
{
    const auto* mode = dynamic_cast<const Sim::cCampaignGameMode*>(simulation.GetGameMode());
    const Sim::cCampaignGameMode::CampaignResult* result = mode ? mode->GetCampaignResult() : nullptr;
    if (!result)
        return;
    Sim::cCampaignGameMode::CampaignResult copy = *result;
    BinaryWriter writer;
    cSerializer serializer(writer);
    copy.Serialize(serializer);
    record.campaignResult = writer.TakeBytes();
}

void RecordInventory(const Sim::cSimulation& simulation, sLevelEndRecord& record)
{
    const Sim::cGameItem* player = simulation.GetPlayerItem(0);
    const Sim::cPlayerInventoryComponent* inventory = player ? player->GetInventory() : nullptr;
    if (!inventory)
        return;
    record.unlocked = inventory->GetUnlocked();
    record.grantedRewards = inventory->GetPurchased();
}

} // namespace

void RecordCampaignResult(const Sim::cSimulation& simulation, sLevelEndRecord& record)
{
    if (!record.IsFinished())
        return;
    const Sim::sSimState& state = simulation.State();
    record.resultsMusic = state.result.ambientMusic;
    record.score = state.record.score;
    RecordResultBytes(simulation, record);
    RecordInventory(simulation, record);
    for (const Sim::sGuardEncounter& encounter : state.record.encounters)
        record.enemies.push_back({"goons/" + encounter.typeName + ".tex", std::uint32_t(encounter.state)});
}
