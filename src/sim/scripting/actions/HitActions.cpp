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

    static constexpr sKeyDecl kNthKeys[] = {{"hit", KeyKind::Number},
                                            {"damage", KeyKind::Table, KeyNeed::Optional, kHitParamKeys}};
    static constexpr sKeyDecl kKeys[] = {
        {"fulldamage", KeyKind::Table, KeyNeed::Optional, kHitParamKeys},
        {"reduceddamage", KeyKind::Table, KeyNeed::Optional, kHitParamKeys},
        {"nth", KeyKind::List, KeyNeed::Optional, kNthKeys},
        {"regiontag", KeyKind::Name},
        {"lifespan", KeyKind::Number},
        {"hitperiod", KeyKind::Number},
        {"fullhits", KeyKind::Number},
        {"reducedhits", KeyKind::Number},
        {"maxhitspervictim", KeyKind::Number},
        {"grappleslot", KeyKind::Number},
        {"follow", KeyKind::Flag},
        {"canhitownteam", KeyKind::Flag},
        {"canhitotherteam", KeyKind::Flag},
        {"onlyhitdeadpeople", KeyKind::Flag},
        {"onlyhitunconscious", KeyKind::Flag},
        {"onlyhitpreferredtarget", KeyKind::Flag},
        {"grapple", KeyKind::Flag},
        {"flip", KeyKind::Flag},
        {"nofacing", KeyKind::Flag},
        {"usetemp", KeyKind::Flag},
        {"ignoremeta", KeyKind::Flag},
        {"offset", KeyKind::Point},
        {"size", KeyKind::Point},
        {"movebehind", KeyKind::Flag},
        {"moveinfront", KeyKind::Flag},
        {"ignoreinair", KeyKind::Flag},
        {"ignorecollision", KeyKind::Flag},
    };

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

    static constexpr sKeyDecl kKeys[] = {
        {"tag", KeyKind::Name}, {"action", KeyKind::Word}, {"invulnerable", KeyKind::Flag}};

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
