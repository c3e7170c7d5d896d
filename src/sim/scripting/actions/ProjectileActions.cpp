#include "sim/combat/CombatComponent.h"
#include "sim/combat/ProjectileLaunch.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/scripting/actions/ActionKit.h"

#include <algorithm>

namespace Sim
{
namespace
{

using TargetingAction = ComponentAction<&cGameItem::GetTargeting>;

const sProjectileFlight* FindActiveFlight(const TargetingComponent& targeting, cHashedString consumable)
{
    const auto found = std::ranges::find_if(targeting.GetFlights(), [&](const sProjectileFlight& flight) {
        return flight.active && flight.consumable == consumable;
    });
    return found == targeting.GetFlights().end() ? nullptr : &*found;
}

struct ThrowProjectileAction final : TargetingAction
{
    float angle = 0.0f;
    bool useAimingAngle = false;
    cHashedString consumable; ///< Empty for the selected one, which is thrown at a target if there is one.

    static constexpr sKeyDecl kKeys[] = {
        {"angle", KeyKind::Number}, {"useaimingangle", KeyKind::Flag}, {"consumable", KeyKind::Name}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("angle", angle);
        keys.Read("useaimingangle", useAimingAngle);
        keys.Read("consumable", consumable);
    }

    void DoTo(TargetingComponent& targeting, const Context&) const override
    {
        cGameItem& thrower = targeting.GetItem();
        if (!thrower.GetInventory())
            return;
        const cHashedString thrown = consumable ? consumable : thrower.GetInventory()->GetSelectedItem();
        if (!consumable && ThrowAtTarget(targeting, thrown))
            return;
        const cCombatComponent* combat = thrower.GetCombat();
        ThrowAtAngle(thrower, thrown, useAimingAngle && combat ? combat->GetAimAngle() : angle);
    }

    static bool ThrowAtTarget(TargetingComponent& targeting, cHashedString selected)
    {
        if (!FindActiveFlight(targeting, selected))
            targeting.Throw();
        const sProjectileFlight* flight = FindActiveFlight(targeting, selected);
        if (flight)
            ReleaseProjectileFlight(targeting.GetItem(), *flight);
        return flight != nullptr;
    }
};

struct ThrowAllTaggedProjectilesAction final : TargetingAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(TargetingComponent& targeting, const Context&) const override
    {
        if (!targeting.GetItem().GetInventory())
            return;
        // By index: a launch runs triggers and entry actions, which may change the list.
        for (std::size_t index = 0; index < targeting.GetFlights().size(); ++index)
            ReleaseProjectileFlight(targeting.GetItem(), targeting.GetFlights()[index]);
    }
};

struct ClearAllTaggedProjectilesAction final : TargetingAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(TargetingComponent& targeting, const Context&) const override { targeting.ClearTaggedFlights(); }
};

struct BreakOutOfAimingAction final : TargetingAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(TargetingComponent& targeting, const Context&) const override { targeting.BreakOutOfAiming(); }
};

struct ClearTrackedProjectileAction final : SimAction
{
    cHashedString consumable;

    static constexpr sKeyDecl kKeys[] = {{"projectile", KeyKind::Name}};

    void Load(ActionKeys& keys) override { keys.Read("projectile", consumable); }

    void Do(const Context& context) const override
    {
        const cGameItem* player = context.simulation->GetPlayerItem();
        if (player && player->GetTargeting())
            player->GetTargeting()->SetTaggedItem(consumable, kNoItem);
    }
};

} // namespace

void RegisterProjectileActions(SimActionFactory& factory)
{
    factory.Add<ThrowProjectileAction>("throwcurrentprojectile");
    factory.Add<ThrowAllTaggedProjectilesAction>("throwalltaggedprojectiles");
    factory.Add<ClearAllTaggedProjectilesAction>("clearalltaggedprojectiles");
    factory.Add<BreakOutOfAimingAction>("breakaiming");
    factory.Add<ClearTrackedProjectileAction>("cleartrackedproj");
}

} // namespace Sim
