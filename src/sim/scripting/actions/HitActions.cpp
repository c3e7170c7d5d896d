#include "sim/combat/ActionRegionDef.h"
#include "sim/combat/CombatComponent.h"
#include "sim/scripting/actions/ActionKit.h"

namespace Sim
{
namespace
{

struct cSpawnActionRegionAction final : CombatAction
{
    sActionRegionDef region;

    void Load(ActionKeys& keys) override { region.Load(keys.lua); }
    void DoTo(cCombatComponent& combat, const Context&) const override { combat.AddPendingRegion(region); }
};

struct cVulnerabilityListAction final : CombatAction
{
    enum class Operation
    {
        None,
        Clear,
        Add,
        Remove,
    };

    cHashedString tag;
    Operation operation = Operation::None;
    bool invulnerable = false;

    void Load(ActionKeys& keys) override
    {
        keys.Read("tag", tag);
        keys.ReadWord("action", operation,
                      {{"clear", Operation::Clear}, {"add", Operation::Add}, {"remove", Operation::Remove}});
        keys.Read("invulnerable", invulnerable);
    }

    void DoTo(cCombatComponent& combat, const Context&) const override
    {
        cTagSet& tags = invulnerable ? combat.InvulnerableTags() : combat.VulnerableTags();
        if (operation == Operation::Clear)
            tags.Clear();
        else if (operation == Operation::Add)
            tags.Add(tag);
        else if (operation == Operation::Remove)
            tags.RemoveAll(tag);
    }
};

} // namespace

void RegisterHitActions(SimActionFactory& factory)
{
    factory.Add<cSpawnActionRegionAction>("spawnAR");
    factory.Add<cVulnerabilityListAction>("vulnerabilityaction");
}

} // namespace Sim
