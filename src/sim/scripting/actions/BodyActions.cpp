#include "sim/ai/GroupTimerManager.h"
#include "sim/physics/MotionControllers.h"
#include "sim/physics/PathFollowingController.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/scripting/actions/ActionKit.h"
#include "sim/stategraph/CharacterControlValues.h"

namespace Sim
{
namespace
{

struct cSetOnGroundAction final : BodyAction
{
    static constexpr sKeyDecl kKeys[] = {{"offset", KeyKind::Point}};

    Vect2 offset;

    void Load(ActionKeys& keys) override { keys.Read("offset", offset); }

    void DoTo(cPhysicsComponent& physics, const Context&) const override
    {
        physics.DropToGround(physics.GetTransform().TransformPoint(offset));
    }
};

struct cSetThrustAction final : BodyAction
{
    static constexpr float kFullStickLevel = 3.0f;
    static constexpr sKeyDecl kKeys[] = {{"thrust", KeyKind::Point}, {"stickthrust", KeyKind::Number}};

    Vect2 thrust;
    float stickThrust = 0.0f;

    void Load(ActionKeys& keys) override
    {
        keys.Read("thrust", thrust);
        keys.Read("stickthrust", stickThrust);
    }

    void DoTo(cPhysicsComponent& physics, const Context&) const override
    {
        if (stickThrust == 0.0f)
            physics.SetThrust(thrust);
        else if (const cCharacterControlValues* controls = physics.GetItem().GetControls())
        {
            const sStickValue stick = controls->GetStick(Stick::Left);
            physics.SetThrust(Vect2::FromAngle(stick.angle) * (float(stick.level) / kFullStickLevel) * stickThrust);
        }
    }
};

struct cSetSpringControllerAction final : BodyAction
{
    static constexpr sKeyDecl kKeys[] = {{"spring", KeyKind::Number}, {"friction", KeyKind::Number}};

    float spring = 1.0f;
    float friction = 0.0f;

    void Load(ActionKeys& keys) override
    {
        keys.Read("spring", spring);
        keys.Read("friction", friction);
    }

    void DoTo(cPhysicsComponent& physics, const Context&) const override
    {
        physics.SetMotionController(std::make_unique<cSpringController>(spring, friction));
    }
};

struct cSetRadialControllerAction final : BodyAction
{
    static constexpr sKeyDecl kKeys[] = {{"radius", KeyKind::Number}, {"speed", KeyKind::Number}};

    float radius = 0.0f;
    float speed = 0.0f;

    void Load(ActionKeys& keys) override
    {
        keys.Read("radius", radius);
        keys.Read("speed", speed);
    }

    void DoTo(cPhysicsComponent& physics, const Context&) const override
    {
        physics.SetMotionController(std::make_unique<cRadialController>(physics.GetPosition(), radius, speed));
    }
};

/// Starts a path or, without one, changes how the present path is played.
struct cSetFollowPathAction final : BodyAction
{
    static constexpr sKeyDecl kKeys[] = {{"reversed", KeyKind::Flag},
                                         {"looptype", KeyKind::Number},
                                         {"motionpath", KeyKind::Table, KeyNeed::Optional, kMotionPathKeys}};

    bool reversed = false;
    LoopType loopType = LoopType::Once;
    sMotionPath path;

    void Load(ActionKeys& keys) override
    {
        keys.Read("reversed", reversed);
        keys.Read("looptype", loopType);
        if (const LuaObject table = keys.lua.Table("motionpath"))
            ReadMotionPath(table, path);
    }

    void DoTo(cPhysicsComponent& physics, const Context&) const override
    {
        // A path remembers its last event, so each follower gets a copy: the action serves every restart.
        if (!path.IsEmpty())
            physics.SetMotionController(
                std::make_unique<cPathFollowingController>(std::make_unique<sMotionPath>(path), loopType));
        else if (cPathFollowingController* follower = physics.GetPathFollower())
            follower->SetLoopType(loopType, reversed);
    }
};

struct cTogglePathGroupTimelineAction final : BodyAction
{
    static constexpr sKeyDecl kKeys[] = {{"enable", KeyKind::Flag}};

    bool enable = false;

    void Load(ActionKeys& keys) override { keys.Read("enable", enable); }

    void DoTo(cPhysicsComponent& physics, const Context& context) const override
    {
        const cPathFollowingController* follower = physics.GetPathFollower();
        GroupTimerManager* timers = context.simulation->GetGroupTimerManager();
        if (follower && timers)
            timers->GetTimer(follower->GetPath().groupTimeline).running = enable;
    }
};

struct StickToItemAction final : BodyAction
{
    enum class Target
    {
        None = 0,
        Parent = 1,
    };

    static constexpr sKeyDecl kKeys[] = {{"yoffset", KeyKind::Number}, {"target", KeyKind::Number}};

    float yOffset = 0.0f;
    Target target = Target::None;

    void Load(ActionKeys& keys) override
    {
        keys.Read("yoffset", yOffset);
        keys.Read("target", target);
    }

    void DoTo(cPhysicsComponent& physics, const Context& context) const override
    {
        const ItemId parent = physics.GetItem().State().parentId;
        if (target == Target::Parent && context.simulation->FindGameItem(parent))
            physics.SetMotionController(std::make_unique<StuckController>(parent, yOffset));
    }
};

} // namespace

void RegisterBodyActions(SimActionFactory& factory)
{
    factory.Add<cSetOnGroundAction>("setonground");
    factory.Add<cSetThrustAction>("setthrust");
    factory.Add<cSetSpringControllerAction>("setspringcontroller");
    factory.Add<cSetRadialControllerAction>("setradialcontroller");
    factory.Add<cSetFollowPathAction>("setfollowpath");
    factory.Add<cTogglePathGroupTimelineAction>("togglepathgrouptimeline");
    factory.Add<StickToItemAction>("sticktoitem");
}

} // namespace Sim
