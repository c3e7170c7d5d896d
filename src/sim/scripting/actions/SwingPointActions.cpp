#include "sim/core/GameItemAttributes.h"
#include "sim/movement/AcrobaticsAttributes.h"
#include "sim/movement/AcrobaticsComponent.h"
#include "sim/movement/AcrobaticsManager.h"
#include "sim/movement/Holding.h"
#include "sim/movement/MovementNames.h"
#include "sim/movement/SwingPointControllers.h"
#include "sim/physics/MotionControllers.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/scripting/actions/ActionKit.h"

#include <memory>

namespace Sim
{
namespace
{

using SwingPointsAction = ManagerAction<&cSimulation::GetAcrobaticsManager>;
using AcrobaticsAction = ComponentAction<&cGameItem::GetAcrobatics>;

struct AddSwingPointAction final : SwingPointsAction
{
    static constexpr sKeyDecl kKeys[] = {
        {"offset", KeyKind::Point}, {"onwall", KeyKind::Flag}, {"tags", KeyKind::Names}};

    Vect2 offset;
    bool onWall = false;
    cTagSet tags;

    void Load(ActionKeys& keys) override
    {
        keys.Read("offset", offset);
        keys.Read("onwall", onWall);
        keys.Read("tags", tags);
    }

    void DoTo(cAcrobaticsManager& points, const Context& context) const override
    {
        if (context.subject)
            points.AddSwingPoint(onWall, tags, context.subject, offset);
    }
};

struct RemoveSwingPointAction final : SwingPointsAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(cAcrobaticsManager& points, const Context& context) const override
    {
        if (const sSwingPoint* point = context.subject ? points.FindOwnedSwingPoint(context.subject->GetId()) : nullptr)
            points.RemoveSwingPoint(point->id);
    }
};

struct PerchPointDangleAction final : AcrobaticsAction
{
    static constexpr sKeyDecl kKeys[] = {
        {"type", KeyKind::Number}, {"maxspeed", KeyKind::Number}, {"accel", KeyKind::Number}};

    enum class Operation : std::uint32_t
    {
        Perch,
        Dangle,
        ClimbUp,
        SetDangleSpeed,
    };

    Operation operation = Operation::Perch;
    float maxSpeed = 0.0f;
    float acceleration = 0.0f;

    void Load(ActionKeys& keys) override
    {
        keys.ReadUpTo("type", operation, Operation::SetDangleSpeed);
        keys.Read("maxspeed", maxSpeed);
        keys.Read("accel", acceleration);
    }

    void DoTo(cAcrobaticsComponent& acrobatics, const Context&) const override
    {
        cGameItem& item = acrobatics.GetItem();
        const sSwingPoint* point = acrobatics.GetSwingPoint();
        if (!point)
            return;
        switch (operation)
        {
        case Operation::Perch:
            RemoveMotionController(item, MotionType::HangFromSwingPoint);
            if (item.HasStateTag(Movement::kOnSwingPointTag))
                acrobatics.GrabSwingPoint(*point);
            break;
        case Operation::Dangle:
            acrobatics.StartDangle(item.GetAttributes().acrobatics->minDangleDistance);
            break;
        case Operation::ClimbUp:
            acrobatics.StopDangle();
            item.GetPhysics()->SetMotionController(
                std::make_unique<PullToPositionController>(point->position, maxSpeed, acceleration));
            break;
        case Operation::SetDangleSpeed:
            acrobatics.SetDangleSpeed(maxSpeed);
            break;
        }
    }
};

/// Strings the subject up from the swing point that another item hangs from.
struct HangFromSwingPointAction final : AcrobaticsAction
{
    static constexpr sKeyDecl kKeys[] = {{"source", KeyKind::Number}, {"distance", KeyKind::Number}};

    enum class Source : std::uint32_t
    {
        None,
        Holder,
        Parent,
    };

    Source source = Source::None;
    float distance = 0.0f; ///< Below 0 for as far as the subject now is.

    void Load(ActionKeys& keys) override
    {
        keys.ReadUpTo("source", source, Source::Parent);
        keys.Read("distance", distance);
    }

    void DoTo(cAcrobaticsComponent& acrobatics, const Context&) const override
    {
        const cGameItem& item = acrobatics.GetItem();
        const cGameItem* other = FindSource(item);
        const sSwingPoint* point = other && other->GetAcrobatics() ? other->GetAcrobatics()->GetSwingPoint() : nullptr;
        if (!point)
            return;
        const float length = distance < 0.0f ? item.GetPosition().Distance(point->position) : distance;
        acrobatics.GrabSwingPoint(*point);
        acrobatics.StartDangle(length);
    }

    const cGameItem* FindSource(const cGameItem& item) const
    {
        if (source == Source::Parent)
            return item.GetSimulation().FindGameItem(item.State().parentId);
        return source == Source::Holder ? item.GetHolder() : nullptr;
    }
};

struct PullToTargetSwingPointAction final : AcrobaticsAction
{
    static constexpr sKeyDecl kKeys[] = {{"accel", KeyKind::Number}};

    float acceleration = 0.0f;

    void Load(ActionKeys& keys) override { keys.Read("accel", acceleration); }

    void DoTo(cAcrobaticsComponent& acrobatics, const Context&) const override
    {
        const cGameItem& item = acrobatics.GetItem();
        const sSwingPoint* point = acrobatics.GetTargetSwingPoint();
        cPhysicsComponent* physics = item.GetPhysics();
        if (!physics || !item.GetCombat() || !point || !point->IsFreeFor(item.GetId()))
            return;
        physics->SetMotionController(
            std::make_unique<PullToSwingPointController>(point->id, physics->Body().def.maxFallSpeed, acceleration));
        if (!item.IsDead())
            item.GetSimulation().GetAcrobaticsManager()->OccupyNode(point->id, item.GetId());
    }
};

} // namespace

void RegisterSwingPointActions(SimActionFactory& factory)
{
    factory.Add<AddSwingPointAction>("addswing");
    factory.Add<RemoveSwingPointAction>("removeswing");
    factory.Add<PerchPointDangleAction>("perchpointdangle");
    factory.Add<HangFromSwingPointAction>("hangfromswingpoint");
    factory.Add<PullToTargetSwingPointAction>("pulltoswingpoint");
}

} // namespace Sim
