#include "sim/audio/SoundManager.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/LevelStartParams.h"
#include "sim/core/SimEvents.h"
#include "sim/game/SpawnPoints.h"
#include "sim/output/CameraEvents.h"
#include "sim/output/CinematicPreload.h"
#include "sim/output/GameEvents.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/scripting/KeyShapes.h"
#include "sim/scripting/actions/ActionKit.h"
#include "sim/scripting/actions/ExternalEventAction.h"
#include "sim/scripting/actions/ItemSearch.h"
#include "util/CurveLua.h"

#include <atomic>

namespace Sim
{
namespace
{

struct cAddSpawnPointAction final : ManagerAction<&cSimulation::GetSpawnPoints>
{
    static constexpr sKeyDecl kKeys[] = {{"position", KeyKind::Point}};

    Vect2 position;

    void Load(ActionKeys& keys) override { keys.Read("position", position); }
    void DoTo(cSpawnPoints& spawnPoints, const Context&) const override { spawnPoints.Add(position); }
};

struct cReviveAction final : SubjectAction
{
    static constexpr sKeyDecl kKeys[] = {{"radius", KeyKind::Number}, {"healthpercent", KeyKind::Number}};

    float radius = 0.0f;
    float healthFraction = 0.0f;

    void Load(ActionKeys& keys) override
    {
        keys.Read("radius", radius);
        keys.Read("healthpercent", healthFraction);
    }

    void DoTo(cGameItem& reviver, const Context& context) const override
    {
        cGameItem* fallen =
            FindFirstWithin(reviver, radius, [&](const cGameItem& item) { return IsDeadTeamMate(reviver, item); });
        if (!fallen)
            return;

        reviver.SendStateGraphEvent("onreviveother"_hash);
        fallen->PlaceInState(fallen->GetPosition(), "idle"_hash);
        if (cPhysicsComponent* physics = fallen->GetPhysics())
            physics->DropToGround(fallen->GetPosition());
        fallen->SendStateGraphEvent("onrevive"_hash);
        fallen->GetCombat()->SetHealthFraction(healthFraction);
        cSimulation& simulation = *context.simulation;
        simulation.SendEvent(cRevivedEvent(simulation, fallen->GetId(), fallen->GetPosition(), reviver.GetId()));
    }
};

struct SetGameOverAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"result", KeyKind::Number}, {"movie", KeyKind::Name}};

    std::int32_t result = 0;
    std::string movie;

    void Load(ActionKeys& keys) override
    {
        keys.Read("result", result);
        keys.Read("movie", movie);
    }

    void Do(const Context& context) const override
    {
        cSimulation& simulation = *context.simulation;
        sLevelResult& record = simulation.State().result;
        if (record.IsOver())
        {
            LogInfo(LogChannel::Game,
                    "SetGameOverAction::Do -- game is already over due to result %d, skipping action.", record.result);
            return;
        }
        record.movie = movie;
        if (SoundManager* sounds = simulation.GetSoundManager())
            record.ambientMusic = sounds->Music().ambientMusic;
        simulation.EndLevel(result);
    }
};

struct SetRumbleAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {
        {"id", KeyKind::Number},        {"duration", KeyKind::Number},
        {"magnitude", KeyKind::Number}, {"Envelope", KeyKind::List, KeyNeed::Optional, kEnvelopeKeys},
        {"context", KeyKind::Flag},     {"looping", KeyKind::Flag}};

    /// Runs on from level to level.
    static inline std::atomic<std::uint32_t> nextId = 1;

    cRumbleEvent rumble;
    bool onlySubject = true;

    void Load(ActionKeys& keys) override
    {
        if (!keys.Read("id", rumble.rumbleId))
            rumble.rumbleId = nextId++;
        keys.Read("duration", rumble.duration);
        float magnitude = 0.0f;
        const bool isSteady = keys.Read("magnitude", magnitude);
        rumble.envelope.keys = {{0.0f, magnitude}, {1.0f, magnitude}};
        // A steady magnitude stands in place of an envelope given beside it.
        if (const LuaObject envelope = keys.lua["Envelope"]; !isSteady)
            LoadEnvelope(envelope, rumble.envelope);
        keys.Read("context", onlySubject);
        keys.Read("looping", rumble.looping);
    }

    void Do(const Context& context) const override
    {
        if (!onlySubject)
            for (const cGameItem* player : context.simulation->GetRegistry().GetPlayerItems())
                SendIfLocal(*player);
        else if (context.subject && context.subject->IsPlayerControlled())
            SendIfLocal(*context.subject);
    }

    void SendIfLocal(const cGameItem& player) const
    {
        const sPlayerInfo& local = player.GetSimulation().GetStartParams().player;
        if (!local.present || local.playerNumber != player.State().playerNumber)
            return;
        cRumbleEvent event = rumble;
        event.controllerIndex = std::uint32_t(local.user);
        player.GetSimulation().SendExternalEvent(event);
    }
};

struct PlayCinematicAction final : ExternalEventAction<cCinematicEvent>
{
    static constexpr sKeyDecl kKeys[] = {{"Name", KeyKind::Cinematic, KeyNeed::Required}, {"CanSkip", KeyKind::Flag}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("Name", event.name);
        keys.Read("CanSkip", event.canSkip);
        if (event.name.empty() || !PreloadCinematic(event.name))
            keys.NoteNoFileGives("Name", "a cinematic", event.name);
    }
};

} // namespace

void RegisterGameActions(SimActionFactory& factory)
{
    factory.Add<cAddSpawnPointAction>("addspawnpoint");
    factory.Add<cReviveAction>("revive");
    factory.Add<SetGameOverAction>("setgameover");
    factory.Add<SetRumbleAction>("setrumble");
    factory.Add<PlayCinematicAction>("playcinematic");
}

} // namespace Sim
