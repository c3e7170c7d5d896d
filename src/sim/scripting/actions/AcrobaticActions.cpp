#include "sim/combat/CombatComponent.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/core/Aimer.h"
#include "sim/movement/AcrobaticsComponent.h"
#include "sim/physics/MotionControllers.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/scripting/actions/ActionKit.h"

#include <cmath>
#include <memory>

namespace Sim
{
namespace
{

/// Takes the body round a lip: out, up and back in; or down, then in.
struct JumpOverhangAction final : BodyAction
{
    float distance = 0.0f;
    float height = 0.0f;

    static constexpr sKeyDecl kKeys[] = {{"distance", KeyKind::Number}, {"height", KeyKind::Number}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("distance", distance);
        keys.Read("height", height);
    }

    void DoTo(cPhysicsComponent& physics, const Context&) const override
    {
        const bool onGround = physics.GetContactKind() == ContactKind::Ground;
        const float clearance = std::abs(distance) + 2.0f * physics.GetRadius();
        const float outward = onGround == physics.IsFacingRight() ? -clearance : clearance;

        // Each leg aims from where the last was meant to end, even if it was blocked.
        Vect2 goal = physics.GetPosition();
        const auto sweepBy = [&](Vect2 leg) { physics.SetPosition(goal += leg, true); };
        if (height > 0.0f)
            sweepBy({outward, 0.0f});
        sweepBy({0.0f, height});
        sweepBy({-outward, 0.0f});
    }
};

/// Puts the body on the far side of the surface that it is on.
struct SwitchBridgeSideAction final : BodyAction
{
    static constexpr float kMargin = 6.4f;

    float distance = 0.0f;

    static constexpr sKeyDecl kKeys[] = {{"distance", KeyKind::Number}};

    void Load(ActionKeys& keys) override { keys.Read("distance", distance); }

    void DoTo(cPhysicsComponent& physics, const Context&) const override
    {
        const Vect2 start = physics.GetPosition();
        physics.SetPosition(start - physics.GetGroundNormal() * (physics.GetRadius() + distance + kMargin), false);
        physics.SetPosition(start, true);
    }
};

struct PullToAimPositionAction final : BodyAction
{
    float acceleration = 0.0f;

    static constexpr sKeyDecl kKeys[] = {{"accel", KeyKind::Number}};

    void Load(ActionKeys& keys) override { keys.Read("accel", acceleration); }

    void DoTo(cPhysicsComponent& physics, const Context&) const override
    {
        if (const cCombatComponent* combat = physics.GetItem().GetCombat())
            physics.SetMotionController(std::make_unique<PullToPositionController>(
                combat->GetAimPoint(), physics.Body().def.maxFallSpeed, acceleration));
    }
};

struct AttachRopeAction final : SubjectAction
{
    enum class Target : std::uint32_t
    {
        None,
        HeldSwingPoint,
        AimedSwingPoint,
        Projectile, ///< The one last thrown of `consumable`.
        Subject,    ///< From its root owner.
    };

    Target target = Target::None;
    sBoneRef targetBone;
    cHashedString consumable;
    sRopeLook ownLook;
    bool hasOwnLayer = false;

    static constexpr sKeyDecl kKeys[] = {{"target", KeyKind::Number},
                                         {"targetbone", KeyKind::Table, KeyNeed::Optional, kBoneKeys},
                                         {"ownerbone", KeyKind::Table, KeyNeed::Optional, kBoneKeys},
                                         {"consumable", KeyKind::Name},
                                         {"layer", KeyKind::Number},
                                         {"layerdepth", KeyKind::Number}};

    void Load(ActionKeys& keys) override
    {
        keys.ReadUpTo("target", target, Target::Subject);
        keys.Read("targetbone", targetBone);
        keys.Read("ownerbone", ownLook.ownerBone);
        keys.Read("consumable", consumable);
        // The level's layers stand for the subject's own here.
        std::uint32_t layer = std::uint32_t(DrawLayer::Level);
        hasOwnLayer =
            keys.ReadUpTo("layer", layer, std::uint32_t(DrawLayer::Level)) && layer < std::uint32_t(DrawLayer::Level);
        if (hasOwnLayer)
            ownLook.layer = DrawLayer(layer);
        keys.Read("layerdepth", ownLook.depth);
    }

    void DoTo(cGameItem& subject, const Context&) const override
    {
        cAcrobaticsComponent* acrobatics = FindRopeOwner(subject).GetAcrobatics();
        if (!acrobatics)
            return;
        sRopeLook look = ownLook;
        if (!hasOwnLayer)
            look.layer = subject.State().layer;

        if (target == Target::None)
            acrobatics->Rope().DetachRope();
        else if (const sSwingPoint* point = FindPoint(*acrobatics))
            acrobatics->Rope().AttachRopeToSwingPoint(*point, look);
        else if (const cGameItem* item = FindItem(subject))
            acrobatics->Rope().AttachRopeToItem(*item, targetBone, look);
    }

    const cGameItem& FindRopeOwner(const cGameItem& subject) const
    {
        const cGameItem* root = subject.GetSimulation().FindGameItem(subject.State().rootOwnerId);
        return target == Target::Subject && root ? *root : subject;
    }

    const sSwingPoint* FindPoint(const cAcrobaticsComponent& acrobatics) const
    {
        if (target == Target::HeldSwingPoint)
            return acrobatics.GetSwingPoint();
        return target == Target::AimedSwingPoint ? acrobatics.GetTargetSwingPoint() : nullptr;
    }

    const cGameItem* FindItem(const cGameItem& subject) const
    {
        if (target == Target::Projectile && subject.GetTargeting())
            return subject.GetSimulation().FindGameItem(subject.GetTargeting()->GetTagTarget(consumable));
        return target == Target::Subject ? &subject : nullptr;
    }
};

} // namespace

void RegisterAcrobaticActions(SimActionFactory& factory)
{
    factory.Add<JumpOverhangAction>("jumpoverhang");
    factory.Add<SwitchBridgeSideAction>("switchbridgeside");
    factory.Add<PullToAimPositionAction>("pulltoposition");
    factory.Add<AttachRopeAction>("attachrope");
}

} // namespace Sim
