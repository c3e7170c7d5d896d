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
