#include "sim/core/GameItemRegistry.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/scripting/KeyShapes.h"
#include "sim/scripting/actions/ActionKit.h"
#include "sim/scripting/actions/ItemSearch.h"
#include "sim/stategraph/ProbeDef.h"

#include <string>

namespace Sim
{
namespace
{

struct cRetireObjectAction final : SimAction
{
    cHashedString tag; ///< Empty for the subject.

    static constexpr sKeyDecl kKeys[] = {{"tag", KeyKind::Name}};

    void Load(ActionKeys& keys) override { keys.Read("tag", tag); }

    void Do(const Context& context) const override
    {
        cGameItemRegistry& registry = context.simulation->GetRegistry();
        if (tag)
        {
            for (const cGameItem* item : registry.GetItemsWithTag(tag))
                registry.RetireItem(item->GetId());
        }
        else if (context.subject)
            registry.RetireItem(context.subject->GetId());
    }
};

struct cSetBoundsAction final : SimAction
{
    bool reset = false;
    AABB bounds;

    static constexpr sKeyDecl kKeys[] = {{"reset", KeyKind::Flag}, {"p1", KeyKind::Point}, {"p2", KeyKind::Point}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("reset", reset);
        bounds = AABB::FromPoints(keys.lua.GetOr("p1", Vect2{}), keys.lua.GetOr("p2", Vect2{}));
    }

    void Do(const Context& context) const override
    {
        if (reset)
            context.simulation->ComputeLevelBounds();
        else
            context.simulation->SetLevelBounds(bounds);
    }
};

/// Sends an event to the items around the subject, or to the players.
struct cSendEventAction final : SubjectAction
{
    cHashedString event;
    ConditionHandle condition;
    float range = 0.0f;
    bool playerTeam = false;
    bool sameTeam = false;
    bool otherTeam = false;
    bool respectCollision = false;

    static constexpr sKeyDecl kKeys[] = {
        {"event", KeyKind::Name},
        {"condition", KeyKind::Condition},
        {"range", KeyKind::Number},
        {"playerteam", KeyKind::Flag},
        {"sameteam", KeyKind::Flag},
        {"otherteam", KeyKind::Flag},
        {"respectcollision", KeyKind::Flag},
    };

    void Load(ActionKeys& keys) override
    {
        keys.Read("event", event);
        keys.Read("condition", condition);
        keys.Read("range", range);
        keys.Read("playerteam", playerTeam);
        keys.Read("sameteam", sameTeam);
        keys.Read("otherteam", otherTeam);
        keys.Read("respectcollision", respectCollision);
    }

    void DoTo(cGameItem& sender, const Context&) const override
    {
        if (playerTeam)
            return SendToPlayers(sender.GetSimulation());
        ForEachItemAround(sender, range, [&](cGameItem& item) {
            if (Reaches(sender, item) && EvaluateCondition(condition, Context::Of(item)))
                item.SendStateGraphEvent(event);
        });
    }

    void SendToPlayers(const cSimulation& simulation) const
    {
        for (std::size_t index = 0; index < simulation.GetPlayerCount(); ++index)
            if (cGameItem* player = simulation.GetPlayerItem(index))
                player->SendStateGraphEvent(event);
    }

    bool Reaches(const cGameItem& sender, const cGameItem& item) const
    {
        const bool wrongTeam = item.State().team == sender.State().team ? otherTeam : sameTeam;
        if (&item == &sender || wrongTeam || !IsWithin(item, range, sender.GetPosition()))
            return false;
        const Physics::cPhysicsWorld* world = sender.GetSimulation().GetPhysicsWorld();
        Physics::sSegmentHit hit;
        return !respectCollision || !world || !world->SegmentCast(sender.GetPosition(), item.GetPosition(), hit);
    }
};

struct cSendEventProbeAction final : SubjectAction
{
    cHashedString event;
    sProbeDef probe;

    static constexpr sKeyDecl kEventKeys[] = {{"event", KeyKind::Name}};
    static constexpr auto kKeys = JoinKeys(kEventKeys, kProbeKeys);

    void Load(ActionKeys& keys) override
    {
        keys.Read("event", event);
        probe.Load(keys.lua);
    }

    void DoTo(cGameItem& prober, const Context&) const override
    {
        if (cGameItem* found = probe.FindItems(prober))
            found->SendStateGraphEvent(event);
    }
};

struct LogAction final : SimAction
{
    std::int32_t error = 0;
    std::string text;

    static constexpr sKeyDecl kKeys[] = {{"err", KeyKind::Number}, {"string", KeyKind::Name}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("err", error);
        keys.Read("string", text);
    }

    void Do(const Context&) const override
    {
        if (error == 0)
            LogInfo(LogChannel::Game, "SCRIPT LOG: %s", text.c_str());
    }
};

} // namespace

void RegisterWorldActions(SimActionFactory& factory)
{
    factory.Add<cRetireObjectAction>("retire");
    factory.Add<cSetBoundsAction>("setbounds");
    factory.Add<cSendEventAction>("sendevent");
    factory.Add<cSendEventProbeAction>("sendeventprobe");
    factory.Add<LogAction>("logaction");
}

} // namespace Sim
