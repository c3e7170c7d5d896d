#include "sim/game/CampaignGameMode.h"

#include "sim/core/Context.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/LevelData.h"
#include "sim/core/LevelStartParams.h"
#include "sim/core/Simulation.h"
#include "sim/core/Snapshot.h"
#include "sim/game/CampaignResult.h"
#include "sim/game/GameModeParams.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/scripting/Checkpoint.h"
#include "sim/scripting/ObjectiveManager.h"
#include "util/Log.h"

namespace Sim
{

namespace
{

std::optional<Vect2> FirstSpawnLocation(const Checkpoint* checkpoint)
{
    if (!checkpoint || checkpoint->spawnLocations.empty())
        return std::nullopt;
    return checkpoint->spawnLocations.front();
}

void Face(cGameItem& player, bool right)
{
    player.State().spawnFacingRight = right;
    if (cPhysicsComponent* physics = player.GetPhysics())
        physics->SetFacingRight(right);
}

/// Ends 1 to 3 finish the level.
constexpr std::int32_t kFirstFinish = 1;
constexpr std::int32_t kLastFinish = 3;
const cCampaignLevelInfo* levelInfo = nullptr;

} // namespace

cCampaignGameMode::cCampaignGameMode(cSimulation& owner) : cGameMode(owner) {}

cCampaignGameMode::~cCampaignGameMode() = default;

void cCampaignGameMode::SetLevelInfo(const cCampaignLevelInfo* info)
{
    levelInfo = info;
}

void cCampaignGameMode::OnLevelStart()
{
    cSimulation& simulation = GetSimulation();
    if (cObjectiveManager* objectives = simulation.GetObjectiveManager())
        objectives->SetCollectedSeals(simulation.GetStartParams().collectedSeals);
    if (!cGameModeParamsManager::Exists())
        return;
    const sGameModeParams& params = cGameModeParamsManager::Instance().Get(simulation.GetStartParams().kind);
    if (!params.multiplierThresholds.empty())
        simulation.State().record.multiplierThresholds = &params.multiplierThresholds;
}

void cCampaignGameMode::Init()
{
    cSimulation& simulation = GetSimulation();
    const LevelData& level = simulation.GetLevelData();
    const Checkpoint* initial = level.checkpoints->GetInitial();
    const Context context = Context::Of(simulation);

    SpawnPlayer(initial);
    simulation.GetRegistry().Flush();
    if (initial)
        initial->Activate(1, context);
    level.checkpoints->EnableAll(simulation);
    level.RunGlobalActions(context);
    MoveToRestartCheckpoint();
    simulation.GetRegistry().Flush();
    RegisterGuards();
}

void cCampaignGameMode::SpawnPlayer(const Checkpoint* initial) const
{
    cSimulation& simulation = GetSimulation();
    const sLevelStartParams& params = simulation.GetStartParams();
    if (!params.player.present)
        return;
    cGameItem* player = simulation.GetRegistry().SpawnItem(cHashedString(params.player.character));
    if (!player)
        return;

    const std::optional<Vect2> location = params.spawnOverride ? params.spawnOverride : FirstSpawnLocation(initial);
    if (!location)
        LogInfo(LogChannel::Game, "%s", kNoSpawnLocation);
    simulation.AddPlayer(*player);
    if (cPlayerInventoryComponent* inventory = player->GetInventory())
        inventory->TakeStartingUnlocks(params);
    player->SetCostume(params.costume);
    player->State().spawnPosition = location.value_or(Vect2{});
    Face(*player, !initial || initial->faceRight);
    player->PlaceInState(player->State().spawnPosition, "idle"_hash);
    player->SendStateGraphEvent("onspawn"_hash);
}

void cCampaignGameMode::MoveToRestartCheckpoint() const
{
    cSimulation& simulation = GetSimulation();
    const std::string& name = simulation.GetStartParams().checkpoint;
    const Checkpoint* restart = name.empty() ? nullptr : simulation.GetLevelData().checkpoints->FindCheckpoint(name);
    if (!restart)
        return;

    simulation.State().checkpoint = name;
    cGameItem* player = simulation.GetPlayerItem();
    if (const std::optional<Vect2> location = FirstSpawnLocation(restart); location && player)
    {
        Face(*player, restart->faceRight);
        player->PlaceInState(*location, {});
    }
}

void cCampaignGameMode::RegisterGuards() const
{
    cSimulation& simulation = GetSimulation();
    for (const cGameItem* item : simulation.GetRegistry().GetActiveItems())
    {
        const sGameItemAttributes& type = item->GetAttributes();
        const auto carries = [&](cHashedString tag) {
            return item->State().tags.Contains(tag) || type.tags.Contains(tag);
        };
        if (carries(kGuardTag) && !carries(kUntalliedTag))
            RecordGuardEncounter(simulation.State().record, item->GetId(), type.name, EncounterState::Present);
    }
}

void cCampaignGameMode::FinalizeResult(const sLevelResult& ended)
{
    // A checkpoint reached in the level's last moments must not save a finished game.
    GetSimulation().State().canQuickSave = false;
    if (ended.result >= kFirstFinish && ended.result <= kLastFinish && levelInfo)
        FillResult(*levelInfo);
}

void cCampaignGameMode::SaveState(QuickSave::sSnapshot& snapshot) const
{
    const cSimulation& simulation = GetSimulation();
    const Checkpoint* current = simulation.GetLevelData().checkpoints->FindCheckpoint(simulation.State().checkpoint);
    if (!current)
        return;
    for (QuickSave::sItemSnapshot& item : snapshot.items)
    {
        if (!simulation.IsPlayerItem(item.id))
            continue;
        item.position = FirstSpawnLocation(current).value_or(item.position);
        item.facingRight = current->faceRight;
        item.restoreState = current->startState;
        item.swingId = QuickSave::sItemSnapshot{}.swingId;
    }
}

void cSimulation::EndLevel(std::int32_t result)
{
    state.result.result = result;
    state.result.time = state.time;
    if (managers.gameMode)
        managers.gameMode->FinalizeResult(state.result);
}

} // namespace Sim
