#include "sim/scripting/Checkpoint.h"

#include "sim/audio/SoundManager.h"
#include "sim/core/Context.h"
#include "sim/core/GameItem.h"
#include "sim/core/LevelData.h"
#include "sim/core/Simulation.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/output/GameEvents.h"
#include "sim/scripting/ActionList.h"
#include "sim/scripting/LoadComplaints.h"
#include "sim/scripting/NameLookup.h"
#include "sim/scripting/SoundNames.h"
#include "sim/scripting/StateNames.h"
#include "sim/scripting/TriggerManager.h"
#include "sim/scripting/triggers/PlaceTriggers.h"
#include "util/Log.h"
#include "util/LuaObject.h"
#include "util/StringUtil.h"

#include <utility>

namespace Sim
{
namespace
{

/// The numbered ones are read even beside a single one, which stands in their place.
std::vector<Vect2> ReadSpawnLocations(const LuaObject& table)
{
    Vect2 location;
    std::vector<Vect2> numbered;
    while (table.Get(Util::Format("SpawnLocation%d", int(numbered.size())), location))
        numbered.push_back(location);
    if (table.Get("SpawnLocation", location))
        return {location};
    return numbered;
}

void StartMusic(const Checkpoint& checkpoint, SoundManager& sounds)
{
    if (!checkpoint.ambientMusic.empty())
    {
        LogInfo(LogChannel::Sound, "Setting ambient music from checkpoint (%s): %s", checkpoint.name.c_str(),
                checkpoint.ambientMusic.c_str());
        sounds.SetAmbientMusic(checkpoint.ambientMusic);
    }
    if (!checkpoint.activeMusic.empty())
    {
        sounds.Music().activeCue = checkpoint.activeMusic;
        sounds.RaiseMusic(MusicCommand::Play, checkpoint.activeMusic);
    }
    if (checkpoint.musicIntensity >= 0.0f || checkpoint.isInitial)
    {
        constexpr const char* kIntensity = "intensity";
        const float intensity = std::max(0.0f, checkpoint.musicIntensity);
        sounds.Music().parameters[kIntensity] = intensity;
        sounds.RaiseMusic(MusicCommand::SetParameter, {}, kIntensity, intensity);
    }
}

} // namespace

bool Checkpoint::LoadLua(const LuaObject& table, const LevelResourceContext& context)
{
    const cLoadComplaints::cEntry entry(table, "checkpoint");
    table.Get("Name", name);
    table.Get("Next", next);
    if (const cHashedString state = table.GetHash("StartAnim"))
        startState = state;
    NotePlayerState(table, "StartAnim");
    table.Get("AmbientMusic", ambientMusic);
    table.Get("ActiveMusic", activeMusic);
    NoteUnknownName(table, "AmbientMusic", ambientMusic, NamedKind::Sound);
    NoteUnknownName(table, "ActiveMusic", activeMusic, NamedKind::MusicCue);
    NotePlayedSound(table, "checkpoint", "AmbientMusic", ambientMusic);
    table.Get("MusicIntensity", musicIntensity);
    table.Get("FaceRight", faceRight);
    table.Get("RefillAmmo", refillAmmo);
    table.Get("triggercount", triggerCount);
    table.Get("triggerevent", triggerEvent);
    spawnLocations = ReadSpawnLocations(table);

    // A region stands in place of a condition given beside it.
    const bool hasRegion = table.Get("Region", region);
    if (table.Has("Condition") && !hasRegion && !LoadOptionalCondition(condition, table, "Condition"))
        return false;
    if (!LoadActionList(actions, ActionListField(table, "Actions"), context))
        return false;
    if (context.registry)
        context.registry->Register(*this);
    entry.Loaded({});
    return true;
}

void Checkpoint::Enable(cSimulation& simulation) const
{
    LogInfo(LogChannel::Game, "Checkpoint::Enable -- Enabling checkpoint '%s'", name.c_str());
    auto trigger = std::make_unique<CheckpointTrigger>(simulation, this, triggerCount);
    trigger->name = name;
    trigger->SetText(name);
    trigger->SetPath("CHECKPOINTS");
    ArmTrigger(std::move(trigger), triggerEvent);
}

void Checkpoint::Activate(std::uint32_t activationCount, const Context& context) const
{
    cSimulation& simulation = *context.simulation;
    const cGameItem* player = simulation.GetPlayerItem();
    simulation.State().checkpoint = name;
    if (!spawnLocations.empty())
        simulation.State().spawnPoint = spawnLocations.front();

    if (activationCount == 1)
    {
        LogInfo(LogChannel::Game, "Checkpoint::Activate -- Activated checkpoint '%s' (%u actions executing)",
                name.c_str(), unsigned(actions.size()));
        if (refillAmmo && player && player->GetInventory())
            player->GetInventory()->Refill();
        ExecuteActionList(actions, context);
        if (SoundManager* sounds = simulation.GetSoundManager())
            StartMusic(*this, *sounds);
    }
    else
        LogInfo(LogChannel::Game, "Checkpoint::Activate -- Activated checkpoint '%s' (%d count)", name.c_str(),
                int(activationCount));

    cCheckPointEvent event;
    event.levelName = simulation.GetLevelData().name;
    event.checkpointName = name;
    event.activationCount = activationCount;
    event.playerPosition = player ? player->GetPosition() : Vect2{};
    simulation.SendExternalEvent(event);
}

bool CheckpointContainer::LoadLua(const LuaObject& table, const LevelResourceContext& context, LuaObject* failed)
{
    LuaObject unused;
    LuaObject& failure = failed ? *failed : unused;
    if (const LuaObject entry = table.Table("Initial"))
    {
        initial = std::make_unique<Checkpoint>();
        initial->isInitial = true;
        if (!initial->LoadLua(entry, context))
        {
            LogInfo(LogChannel::Game, "CheckpointContainer::LoadLua -- failed loading initial checkpoint> ");
            initial.reset();
            failure = entry;
            return false;
        }
    }

    for (const LuaObject& entry : table.Table("Checkpoints").Values())
    {
        auto checkpoint = std::make_unique<Checkpoint>();
        if (!checkpoint->LoadLua(entry, context))
        {
            LogInfo(LogChannel::Game, "CheckpointContainer::LoadLua -- failed loading checkpoint '%s'",
                    checkpoint->name.c_str());
            failure = entry;
            return false;
        }
        checkpoints.push_back(std::move(checkpoint));
    }
    return true;
}

const Checkpoint* CheckpointContainer::FindCheckpoint(std::string_view name) const
{
    return Find(&Checkpoint::name, name);
}

const Checkpoint* CheckpointContainer::FindCheckpointBefore(std::string_view name) const
{
    return Find(&Checkpoint::next, name);
}

const Checkpoint* CheckpointContainer::Find(std::string Checkpoint::*field, std::string_view name) const
{
    if (initial && (*initial).*field == name)
        return initial.get();
    for (const std::unique_ptr<Checkpoint>& checkpoint : checkpoints)
        if ((*checkpoint).*field == name)
            return checkpoint.get();
    return nullptr;
}

void CheckpointContainer::EnableAll(cSimulation& simulation) const
{
    for (const std::unique_ptr<Checkpoint>& checkpoint : checkpoints)
        checkpoint->Enable(simulation);
}

} // namespace Sim
