#include "sim/ai/Brain.h"
#include "sim/combat/CombatComponent.h"
#include "sim/movement/AcrobaticsComponent.h"
#include "sim/movement/Holding.h"
#include "sim/physics/Geo.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/scripting/actions/ActionKit.h"
#include "sim/stategraph/CharacterControlValues.h"
#include "util/Units.h"

#include <optional>

namespace Sim
{
namespace
{

/// Nothing for an item without controls.
std::optional<Vect2> AlongAim(const cPhysicsComponent& physics, float length)
{
    const cCharacterControlValues* controls = physics.GetItem().GetControls();
    if (!controls)
        return std::nullopt;
    return physics.GetItem().Forward(Vect2::FromAngle(controls->GetStick(Stick::Left).angle) * length);
}

void SetGroundSpeed(cPhysicsComponent& physics, float speed)
{
    physics.Body().groundSpeed = speed;
    physics.Body().frictionOn = false;
}

void PutAtRest(cPhysicsComponent& physics, Vect2 position)
{
    physics.SetPosition(position, false);
    SetGroundSpeed(physics, 0.0f);
    physics.Body().velocity = {};
}

struct cTeleportAction final : BodyAction
{
    Vect2 target;
    bool placeOnGround = true;

    static constexpr sKeyDecl kKeys[] = {{"target", KeyKind::Point}, {"PlaceOnGround", KeyKind::Flag}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("target", target);
        keys.Read("PlaceOnGround", placeOnGround);
    }

    void DoTo(cPhysicsComponent& physics, const Context&) const override
    {
        PutAtRest(physics, target);
        if (placeOnGround)
            physics.DropToGround(target);
    }
};

struct BlinkAction final : BodyAction
{
    float distance = 0.0f;

    static constexpr sKeyDecl kKeys[] = {{"distance", KeyKind::Number}};

    void Load(ActionKeys& keys) override { keys.Read("distance", distance); }

    void DoTo(cPhysicsComponent& physics, const Context&) const override
    {
        if (const std::optional<Vect2> offset = AlongAim(physics, distance))
            physics.SetPosition(physics.GetPosition() + *offset, true);
    }
};

struct TeleportCharacterToItemAction final : SubjectAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(cGameItem& subject, const Context&) const override
    {
        const cGameItem* player = subject.GetSimulation().GetPlayerItem();
        if (player && player->GetPhysics())
            PutAtRest(*player->GetPhysics(), subject.GetPosition());
    }
};

struct cSetSpeedAction final : BodyAction
{
    enum class Operation : std::uint32_t
    {
        Launch,
        Walk,
        Knockback,
        Scale,
        Brake,
        LaunchKeepingPace,
        BrainJump,
        Shimmy,
        LaunchAlongAim,
    };
    static constexpr Vect2 kBrainlessJump{0.0f, 10.0f * kUnitsPerMetre};

    Operation operation = Operation::Launch;
    Vect2 speed;

    static constexpr sKeyDecl kKeys[] = {{"action", KeyKind::Number, KeyNeed::Required}, {"speed", KeyKind::Point}};

    void Load(ActionKeys& keys) override
    {
        if (!keys.ReadUpTo("action", operation, Operation::LaunchAlongAim))
            keys.Fail("setspeed -- action is missing or unknown");
        keys.Read("speed", speed);
    }

    void DoTo(cPhysicsComponent& physics, const Context&) const override
    {
        const cGameItem& item = physics.GetItem();
        Physics::cDynamicObject& body = physics.Body();
        switch (operation)
        {
        case Operation::Launch:
            body.AddMove(item.Forward(speed));
            break;
        case Operation::Walk:
            SetGroundSpeed(physics, speed.x);
            break;
        case Operation::Knockback:
            if (item.GetCombat())
                item.GetCombat()->ApplyKnockback();
            break;
        case Operation::Scale:
            physics.ScaleVelocity(speed.x);
            break;
        case Operation::Brake:
            body.frictionOn = true;
            break;
        case Operation::LaunchKeepingPace:
            body.AddMove(item.Forward(speed) + Vect2{body.velocity.x, 0.0f});
            break;
        case Operation::BrainJump:
            body.AddMove(item.GetBrain() ? item.GetBrain()->GetJumpVelocity() : kBrainlessJump);
            break;
        case Operation::Shimmy:
            if (item.GetAcrobatics())
                item.GetAcrobatics()->SetShimmySpeed(speed.x);
            break;
        case Operation::LaunchAlongAim:
            if (const std::optional<Vect2> velocity = AlongAim(physics, speed.x))
                body.AddMove(*velocity);
            break;
        }
    }
};

struct cJumpDownAction final : BodyAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(cPhysicsComponent& physics, const Context&) const override { DropThroughPlatform(physics); }
};

/// Passes the body through a one-way or vent edge.
struct OneWayPhaseAction final : BodyAction
{
    static constexpr float kReach = 128.0f;
    static constexpr Physics::EdgeFlags kPassable = Physics::kEdgeOneWay | Physics::kEdgeStairs | Physics::kEdgeVent;

    struct sCrossing
    {
        Vect2 point;
        Vect2 onward;
    };

    Vect2 direction; ///< In the body's frame.

    static constexpr sKeyDecl kKeys[] = {{"dir", KeyKind::Point}};

    void Load(ActionKeys& keys) override { keys.Read("dir", direction); }

    void DoTo(cPhysicsComponent& physics, const Context&) const override
    {
        const std::optional<sCrossing> crossing = FindCrossing(physics);
        if (!crossing)
            return;
        Vect2 target = crossing->point + crossing->onward * (0.5f * physics.GetRadius());
        if (Physics::sSegmentHit hit; physics.GetWorld().SegmentCast(physics.GetPosition(), target, hit, kPassable))
            target = hit.point - crossing->onward * physics.GetRadius();
        physics.SetPosition(target, false);
    }

    std::optional<sCrossing> FindCrossing(const cPhysicsComponent& physics) const
    {
        const Physics::cPhysicsWorld& world = physics.GetWorld();
        const Vect2 heading = physics.GetTransform().TransformVector(direction);
        std::optional<sCrossing> best;
        for (const Physics::sContact& contact : physics.Body().contacts)
        {
            const Physics::sGeoEdge* edge = world.GetEdge(contact.edge);
            const float toBeat = best ? heading.Dot(best->onward) : 0.0f;
            if (edge && (edge->oneWay || edge->vent) && heading.Dot(contact.normal) > toBeat)
                best = sCrossing{contact.point, contact.normal};
        }

        const Vect2 from = physics.GetPosition();
        if (Physics::sSegmentHit hit; !best && world.SegmentCast(from, from + heading * kReach, hit))
            best = sCrossing{hit.point, -hit.normal};
        return best;
    }
};

struct cAdjustSimSpeedAction final : SimAction
{
    float targetSpeed = 1.0f;
    float timeToTake = 0.0f;

    static constexpr sKeyDecl kKeys[] = {{"targetspeed", KeyKind::Number}, {"timetotake", KeyKind::Number}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("targetspeed", targetSpeed);
        keys.Read("timetotake", timeToTake);
    }

    void Do(const Context& context) const override
    {
        if (context.simulation)
            context.simulation->SetTimeScale(targetSpeed, timeToTake);
    }
};

struct cShimmyRepositionAction final : BodyAction
{
    Vect2 offset;

    static constexpr sKeyDecl kKeys[] = {{"offset", KeyKind::Point}};

    void Load(ActionKeys& keys) override { keys.Read("offset", offset); }

    void DoTo(cPhysicsComponent& physics, const Context&) const override
    {
        const cAcrobaticsComponent* acrobatics = physics.GetItem().GetAcrobatics();
        if (acrobatics && acrobatics->GetShimmyNode())
            physics.SetPosition(physics.GetPosition() + offset, true);
    }
};

} // namespace

void RegisterMovementActions(SimActionFactory& factory)
{
    factory.Add<cTeleportAction>("teleport");
    factory.Add<BlinkAction>("blink");
    factory.Add<TeleportCharacterToItemAction>("teleportcharactertoitem");
    factory.Add<cSetSpeedAction>("setspeed");
    factory.Add<cJumpDownAction>("jumpdown");
    factory.Add<OneWayPhaseAction>("onewayphase");
    factory.Add<cAdjustSimSpeedAction>("adjustsimspeed");
    factory.Add<cShimmyRepositionAction>("shimmyreposition");
}

} // namespace Sim
