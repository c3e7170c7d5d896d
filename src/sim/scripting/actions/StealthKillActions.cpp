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

    float targetDistance = 0.0f;
    float warpTime = 0.0f;

    void Load(ActionKeys& keys) override
    {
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
        if (kind == KillKind::Ground && warpTime > 0.0f)
            physics.StartMoveToPoint(victim->GetPosition(), targetDistance, warpTime, false);
        else if (kind == KillKind::Drop)
            Drop(physics, GetLandingPoint(*victim) - physics.GetPosition());
        else if (kind == KillKind::Pounce)
            Pounce(stealth, GetLandingPoint(*victim));
    }

    static void Drop(cPhysicsComponent& physics, Vect2 toVictim)
    {
        DropThroughPlatform(physics);
        if (Vect2{std::abs(toVictim.x), toVictim.y}.Angle() < kShallowestDrop)
            physics.Body().AddMove(toVictim.Normalized() * kDropSpeed);
    }

    static void Pounce(const StealthComponent& stealth, Vect2 landing)
    {
        const cGameItem& killer = stealth.GetItem();
        if (Vect2 launch; FindPounceLaunch(killer, landing, stealth.GetStealthAttributes().pounceKill.height, launch))
            killer.GetPhysics()->Body().AddMove(launch);
    }
};

struct GrabStealthVictimAction final : StealthAction
{
    std::uint32_t slot = 0;
    bool landOn = false;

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
