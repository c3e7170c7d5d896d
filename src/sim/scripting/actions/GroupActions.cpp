#include "sim/ai/Brain.h"
#include "sim/ai/SquadManager.h"
#include "sim/ai/TokenHolder.h"
#include "sim/ai/graph/BehaviourGraphInstanceState.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/scripting/actions/ActionKit.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/StartupOptions.h"

#include <vector>

namespace Sim
{
namespace
{

struct cSendBehaviourEventAction final : BrainAction
{
    static constexpr sKeyDecl kKeys[] = {{"event", KeyKind::Name}};

    cHashedString event;

    void Load(ActionKeys& keys) override { keys.Read("event", event); }
    void DoTo(AI::cBrain& brain, const Context&) const override { brain.GetBehaviourGraph().QueueEvent(event); }
};

struct SendEventToSquadAction final : SubjectAction
{
    static constexpr sKeyDecl kKeys[] = {{"event", KeyKind::Name}};

    cHashedString event;

    void Load(ActionKeys& keys) override { keys.Read("event", event); }

    void DoTo(cGameItem& subject, const Context& context) const override
    {
        AI::SquadManager* squads = context.simulation->GetSquadManager();
        if (const AI::sSquad* squad = squads ? squads->FindSquad(subject.GetId()) : nullptr)
            squads->SendEventToSquad(*squad, event);
    }
};

struct cSendEventToGroupAction final : SimAction
{
    static constexpr std::uint32_t kNoGroup = 0xFFFFFFFF;
    static constexpr sKeyDecl kKeys[] = {
        {"link", KeyKind::Name}, {"groupid", KeyKind::Number}, {"event", KeyKind::Name}, {"immediate", KeyKind::Flag}};

    cHashedString link;
    std::uint32_t group = kNoGroup;
    cHashedString event;
    bool immediate = false;

    void Load(ActionKeys& keys) override
    {
        keys.Read("link", link);
        keys.Read("groupid", group);
        keys.Read("event", event);
        keys.Read("immediate", immediate);
    }

    void Do(const Context& context) const override
    {
        for (const cGameItem* member : FindMembers(context))
        {
            StateGraph::cStateGraphInstanceState* graph = member->GetStateGraph();
            if (graph && immediate)
                graph->HandleEvent(event);
            else if (graph)
                graph->PushEvent(event);
        }
    }

    std::vector<cGameItem*> FindMembers(const Context& context) const
    {
        if (context.subject && link)
            return FindLinkedItems(*context.subject, link);
        std::vector<cGameItem*> members;
        if (group != kNoGroup)
            CollectLinkedGroupItems(*context.simulation, group, kNoItem, members);
        return members;
    }
};

struct ShareTargetWithGroupAction final : BrainAction
{
    static constexpr sKeyDecl kKeys[] = {{"link", KeyKind::Name}};

    cHashedString link;

    void Load(ActionKeys& keys) override { keys.Read("link", link); }

    void DoTo(AI::cBrain& brain, const Context&) const override
    {
        const cGameItem* target = brain.GetTarget();
        if (!target || !link)
            return;
        for (const cGameItem* member : FindLinkedItems(brain.GetItem(), link))
            if (AI::cBrain* listener = member->GetBrain())
                listener->AcquireTarget(target->GetId());
    }
};

struct AcquireTargetAction final : BrainAction
{
    static constexpr sKeyDecl kKeys[] = {{"range", KeyKind::Number}};

    float range = 0.0f; ///< 0 for any distance.

    void Load(ActionKeys& keys) override { keys.Read("range", range); }

    void DoTo(AI::cBrain& brain, const Context& context) const override
    {
        const cGameItem& guard = brain.GetItem();
        const cGameItem* player = context.simulation->GetPlayerItem();
        if (!guard.GetPhysics() || !player || StartupOptions().invisible)
            return;
        if (range == 0.0f || guard.GetPosition().DistanceSq(player->GetPosition()) <= range * range)
            brain.AcquireTarget(player->GetId());
    }
};

struct cGrabTokenAction final : SubjectAction
{
    static constexpr sKeyDecl kKeys[] = {
        {"token", KeyKind::Name}, {"watchtag", KeyKind::Name}, {"cooldown", KeyKind::Number}};

    cHashedString token;
    cHashedString watchTag;
    float cooldown = 0.0f;

    void Load(ActionKeys& keys) override
    {
        keys.Read("token", token);
        keys.Read("watchtag", watchTag);
        keys.Read("cooldown", cooldown);
    }

    void DoTo(cGameItem& subject, const Context& context) const override
    {
        if (cTokenHolder* tokens = context.simulation->GetTokenHolder())
            tokens->GrabToken(subject.GetId(), token, watchTag, cooldown);
    }
};

} // namespace

void RegisterGroupActions(SimActionFactory& factory)
{
    factory.Add<cSendBehaviourEventAction>("sendbehaviourevent");
    factory.Add<SendEventToSquadAction>("sendeventtosquad");
    factory.Add<cSendEventToGroupAction>("sendeventtogroup");
    factory.Add<ShareTargetWithGroupAction>("sharetargetwithgroup");
    factory.Add<AcquireTargetAction>("acquiretarget");
    factory.Add<cGrabTokenAction>("grabtoken");
}

} // namespace Sim
