#include "sim/movement/Holding.h"
#include "sim/perception/StealthComponent.h"
#include "sim/perception/StealthKillTests.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/scripting/actions/ActionKit.h"
#include "util/Math.h"

#include <cmath>

namespace Sim
{
namespace
{

/// Standing, climbing or hanging: anything but in free flight.
bool HasFooting(const cGameItem& killer)
{
    const cPhysicsComponent* physics = killer.GetPhysics();
    return physics && (physics->GetContactKind() != ContactKind::Air || physics->AreContactEventsSuppressed());
}

/// Sets the killer on its way to its victim; the stealth component does the rest.
struct StealthKillAction final : StealthAction
{
    static constexpr float kShallowestDrop = Math::Radians(-30.0f);
    static constexpr float kDropSpeed = 10.0f * kUnitsPerMetre;

    std::uint32_t slot = 0; ///< Of the killer's grapple, for the victim.
    float targetDistance = 0.0f;
    float warpTime = 0.0f;

    static constexpr sKeyDecl kKeys[] = {
        {"slot", KeyKind::Number}, {"targetdistance", KeyKind::Number}, {"warptime", KeyKind::Number}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("slot", slot);
        keys.Read("targetdistance", targetDistance);
        keys.Read("warptime", warpTime);
    }

    void DoTo(StealthComponent& stealth, const Context&) const override
    {
        const cGameItem& killer = stealth.GetItem();
        cGameItem* victim = stealth.GetKillTarget();
        if (!victim || !HasFooting(killer))
            return;
        victim->SendStateGraphEvent("stealthkill"_hash);

        cPhysicsComponent& physics = *killer.GetPhysics();
        const KillKind kind = stealth.GetKillKind();
        bool isUnderWay = kind == KillKind::Ground;
        if (kind == KillKind::Ground && warpTime > 0.0f)
            physics.StartMoveToPoint(victim->GetPosition(), targetDistance, warpTime, false);
        else if (kind == KillKind::Drop)
            isUnderWay = Drop(physics, GetLandingPoint(*victim) - physics.GetPosition());
        else if (kind == KillKind::Pounce)
            isUnderWay = Pounce(stealth, GetLandingPoint(*victim));
        if (isUnderWay)
            stealth.SetKillSlot(slot);
    }

    /// False where the victim lies too shallow below to drop onto.
    static bool Drop(cPhysicsComponent& physics, Vect2 toVictim)
    {
        DropThroughPlatform(physics);
        if (Vect2{std::abs(toVictim.x), toVictim.y}.Angle() >= kShallowestDrop)
            return false;
        physics.Body().AddMove(toVictim.Normalized() * kDropSpeed);
        return true;
    }

    /// False where no leap reaches the victim.
    static bool Pounce(const StealthComponent& stealth, Vect2 landing)
    {
        const cGameItem& killer = stealth.GetItem();
        Vect2 launch;
        if (!FindPounceLaunch(killer, landing, stealth.GetStealthAttributes().pounceKill.height, launch))
            return false;
        killer.GetPhysics()->Body().AddMove(launch);
        return true;
    }
};

struct GrabStealthVictimAction final : StealthAction
{
    std::uint32_t slot = 0;
    bool landOn = false;

    static constexpr sKeyDecl kKeys[] = {{"slot", KeyKind::Number}, {"landon", KeyKind::Flag}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("slot", slot);
        keys.Read("landon", landOn);
    }

    void DoTo(StealthComponent& stealth, const Context&) const override
    {
        if (HasFooting(stealth.GetItem()))
            stealth.GrabVictim(slot, landOn);
    }
};

} // namespace

void RegisterStealthKillActions(SimActionFactory& factory)
{
    factory.Add<StealthKillAction>("stealthkill");
    factory.Add<GrabStealthVictimAction>("grabstealthvictim");
}

} // namespace Sim
