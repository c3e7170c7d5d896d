#include "sim/combat/CombatComponent.h"
#include "sim/combat/CombatManager.h"
#include "sim/combat/HitParams.h"
#include "sim/combat/ShotDef.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/scripting/KeyShapes.h"
#include "sim/scripting/actions/ActionKit.h"
#include "sim/stategraph/StateGraphInstanceState.h"

namespace Sim
{
namespace
{

using GrappleAction = ComponentAction<&cGameItem::GetGrapple>;

struct cAuraAction final : CombatAction
{
    enum class Operation
    {
        SwitchOn = 0,
        SwitchOff = 1,
    };

    /// Its own key, then the aura's.
    static constexpr sKeyDecl kKeys[] = {
        {"action", KeyKind::Number},     {"radius", KeyKind::Number},    {"offset", KeyKind::Point},
        {"hitsallies", KeyKind::Flag},   {"hitsenemies", KeyKind::Flag}, {"hitsself", KeyKind::Flag},
        {"healthrate", KeyKind::Number}, {"enterevent", KeyKind::Name},  {"exitevent", KeyKind::Name}};

    Operation operation = Operation::SwitchOn;
    sAuraDef aura;

    void Load(ActionKeys& keys) override
    {
        keys.Read("action", operation);
        aura.Load(keys.lua);
    }

    void DoTo(cCombatComponent& combat, const Context&) const override
    {
        if (operation == Operation::SwitchOn)
        {
            combat.GetAura().Configure(aura);
            combat.GetAura().SetActive(true);
        }
        else if (operation == Operation::SwitchOff)
            combat.GetAura().SetActive(false);
    }
};

struct cHealthAction final : CombatAction
{
    static constexpr sKeyDecl kKeys[] = {
        {"amount", KeyKind::Number}, {"time", KeyKind::Number}, {"aspercent", KeyKind::Flag}};

    float amount = 0.0f;
    float seconds = 0.0f;
    bool ofMaximum = false;

    void Load(ActionKeys& keys) override
    {
        keys.Read("amount", amount);
        keys.Read("time", seconds);
        keys.Read("aspercent", ofMaximum);
    }

    void DoTo(cCombatComponent& combat, const Context&) const override
    {
        combat.AddHealthOverTime({seconds, ofMaximum ? amount * combat.GetMaxHealth() : amount});
    }
};

struct HealthDrainAction final : CombatAction
{
    static constexpr sKeyDecl kKeys[] = {{"drain", KeyKind::Number}};

    float perSecond = 0.0f;

    void Load(ActionKeys& keys) override { keys.Read("drain", perSecond); }
    void DoTo(cCombatComponent& combat, const Context&) const override { combat.SetDrainRate(perSecond); }
};

struct SetBonusHealthAction final : CombatAction
{
    static constexpr sKeyDecl kKeys[] = {{"health", KeyKind::Number}};

    float health = 0.0f;

    void Load(ActionKeys& keys) override { keys.Read("health", health); }

    void DoTo(cCombatComponent& combat, const Context&) const override
    {
        combat.SetBonusHealth(health);
        combat.ResetHealth();
    }
};

struct cResetStaminaAction final : CombatAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(cCombatComponent& combat, const Context&) const override { combat.ResetStamina(); }
};

/// The HUD shows the melee target's health while the player is in combat.
struct ShowMeleeTargetHealthAction final : CombatAction
{
    static constexpr sKeyDecl kKeys[] = {{"show", KeyKind::Flag}};

    bool show = false;

    void Load(ActionKeys& keys) override { keys.Read("show", show); }
    void DoTo(cCombatComponent& combat, const Context&) const override { combat.SetInCombat(show); }
};

struct cReleaseGrappleeAction final : GrappleAction
{
    /// A ground knockback speed is taken and not used: the release always clears it.
    static constexpr sKeyDecl kKeys[] = {{"state", KeyKind::StateName},       {"event", KeyKind::Name},
                                         {"slot", KeyKind::Number},           {"ignorecollision", KeyKind::Flag},
                                         {"matchfacing", KeyKind::Flag},      {"knockbackgroundspeed", KeyKind::Number},
                                         {"knockbackangle", KeyKind::Number}, {"knockbackspeed", KeyKind::Number}};

    sGrappleRelease release;
    cHashedString event;
    std::uint32_t slot = 0;
    Vect2 knockback;

    void Load(ActionKeys& keys) override
    {
        keys.Read("state", release.state);
        keys.Read("event", event);
        keys.Read("slot", slot);
        keys.Read("ignorecollision", release.ignoreCollision);
        release.matchFacing = keys.lua.GetOr("matchfacing", false);
        if (float angle = 0.0f, speed = 0.0f; keys.Read("knockbackangle", angle) && keys.Read("knockbackspeed", speed))
            knockback = Vect2::FromAngle(angle) * speed;
    }

    void DoTo(cGrappleComponent& grapple, const Context&) const override
    {
        cGameItem* held = grapple.GetAttachedItem(slot);
        if (!held)
            return;
        if (cCombatComponent* combat = held->GetCombat())
            combat->SetPendingKnockback(knockback);
        grapple.ReleaseSlot(slot, release);
        if (event)
            held->SendStateGraphEvent(event);
    }
};

struct cHitGrappleeAction final : GrappleAction
{
    static constexpr sKeyDecl kKeys[] = {{"damage", KeyKind::Table, KeyNeed::Optional, kHitParamKeys},
                                         {"slot", KeyKind::Number},
                                         {"hitbygrapplee", KeyKind::Flag}};

    sHitParams hit;
    std::uint32_t slot = 0;
    bool hitByGrapplee = false;

    void Load(ActionKeys& keys) override
    {
        hit.Load(keys.lua, "damage");
        keys.Read("slot", slot);
        keys.Read("hitbygrapplee", hitByGrapplee);
    }

    void DoTo(cGrappleComponent& grapple, const Context&) const override
    {
        cGameItem* held = grapple.GetAttachedItem(slot);
        if (held && hitByGrapplee)
            Strike(*held, grapple.GetItem(), "hitbygrapplee"_hash);
        else if (held)
            Strike(grapple.GetItem(), *held, "hitbygrappler"_hash);
    }

    void Strike(cGameItem& attacker, const cGameItem& victim, cHashedString event) const
    {
        if (cCombatComponent* combat = victim.GetCombat())
            combat->ApplyHit(event, &attacker, hit, attacker.IsFacingRight());
    }
};

struct cShootAction final : SubjectAction
{
    static constexpr sKeyDecl kMuzzleKeys[] = {{"offset", KeyKind::Point}};
    static constexpr auto kKeys = JoinKeys(kShotKeys, kMuzzleKeys);

    std::shared_ptr<sShotDef> shot = std::make_shared<sShotDef>();
    Vect2 offset;

    void Load(ActionKeys& keys) override
    {
        shot->Load(keys.lua);
        keys.Read("offset", offset);
    }

    void DoTo(cGameItem& shooter, const Context& context) const override
    {
        const float aim = shooter.GetCombat() ? shooter.GetCombat()->GetAimAngle() : 0.0f;
        if (cCombatManager* combat = context.simulation->GetCombatManager())
            combat->AddShot(shot, shooter.GetId(), FindMuzzle(shooter).TransformPoint(offset), Vect2::FromAngle(aim));
    }

    /// The body stands in for a bone that is not showing.
    Matrix23 FindMuzzle(const cGameItem& shooter) const
    {
        const StateGraph::cStateGraphInstanceState* graph = shooter.GetStateGraph();
        Matrix23 bone;
        const bool found = graph && graph->GetSymbolTransform(shot->bone, shot->skipBone, sBoneRef::kAnySlot, bone);
        return found ? bone : shooter.GetTransform();
    }
};

} // namespace

void RegisterCombatActions(SimActionFactory& factory)
{
    factory.Add<cAuraAction>("auraaction");
    factory.Add<cHealthAction>("healthdelta");
    factory.Add<HealthDrainAction>("healthdrain");
    factory.Add<SetBonusHealthAction>("setbonushealth");
    factory.Add<cResetStaminaAction>("resetstamina");
    factory.Add<ShowMeleeTargetHealthAction>("showmeleetargethealth");
    factory.Add<cReleaseGrappleeAction>("releasegrapplee");
    factory.Add<cHitGrappleeAction>("hitgrapplepartner");
    factory.Add<cShootAction>("shoot");
}

} // namespace Sim
