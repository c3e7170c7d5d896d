#include "sim/ai/spawning/SpawnGroupManager.h"
#include "sim/scripting/StateNames.h"
#include "sim/scripting/actions/ActionKit.h"

namespace Sim
{
namespace
{

/// Defines a spawn group, and triggers it each time it runs.
struct SpawnAlertResponderAction final : HasDeathActionsAction
{
    static constexpr sKeyDecl kKeys[] = {
        {"Name", KeyKind::Name},
        {"AttributeName", KeyKind::ItemType},
        {"noload", KeyKind::Flag},
        {"InitialState", KeyKind::StateName},
        {"Tags", KeyKind::Names},
        {"SpawnCount", KeyKind::Number},
        {"MaxTotal", KeyKind::Number},
        {"MaxLive", KeyKind::Number},
        {"MinSpawnDistance", KeyKind::Number},
        {"AlarmCooldown", KeyKind::Number},
        {"SpawnCooldown", KeyKind::Number},
        {"SpawnWithTarget", KeyKind::Flag},
        {"SpawnWithInterest", KeyKind::Flag},
        {"InterestSense", KeyKind::Name},
        {"InterestSource", KeyKind::Name},
        {"InterestPriority", KeyKind::Number},
        {"SpawnPositions", KeyKind::List, KeyNeed::Optional, kSpawnPositionKeys},
        {"waypoints", KeyKind::List, KeyNeed::Optional, AI::kWaypointKeys},
        {"SpawnActions", KeyKind::Actions},
        {"DeathActions", KeyKind::Actions},
    };

    sSpawnGroupDef group;
    ActionList spawnActions;
    ActionList deathActions;

    void Load(ActionKeys& keys) override
    {
        group.Load(keys.lua);
        group.owner = this;
        group.spawnActions = &spawnActions;
        // Each of the group's items runs these itself, as it appears or dies.
        const cSubjectTypeScope spawned(group.attributes.GetName());
        keys.Read("SpawnActions", spawnActions);
        keys.Read("DeathActions", deathActions);
    }

    void Do(const Context& context) const override
    {
        if (SpawnGroupManager* groups = context.simulation ? context.simulation->GetSpawnGroupManager() : nullptr)
        {
            groups->AddGroup(group);
            groups->Trigger(group.id);
        }
    }

    const ActionList& GetDeathActions() const override { return deathActions; }
};

} // namespace

void RegisterSpawnAlertResponderAction(SimActionFactory& factory)
{
    factory.Add<SpawnAlertResponderAction>("spawnalertresponders");
}

} // namespace Sim
