#include "sim/core/LevelData.h"
#include "sim/scripting/StateNames.h"
#include "sim/scripting/actions/ActionKit.h"
#include "sim/stategraph/StateGraphInstanceState.h"

namespace Sim
{
namespace
{

using Graph = StateGraph::cStateGraphInstanceState;
using GraphAction = ComponentAction<&cGameItem::GetStateGraph>;

struct cGoToStateAction final : GraphAction
{
    /// Where a state graph's source wrote the action, which the game does not keep.
    static constexpr sKeyDecl kDebugInfoKeys[] = {{"linenumber", KeyKind::Number}, {"filename", KeyKind::Name}};
    static constexpr sKeyDecl kKeys[] = {{"state", KeyKind::StateName},
                                         {"debuginfo", KeyKind::Table, KeyNeed::Optional, kDebugInfoKeys}};

    cHashedString state;

    void Load(ActionKeys& keys) override
    {
        keys.Read("state", state);
        NoteStateOfSubject(keys.lua, "state");
    }

    void DoTo(Graph& graph, const Context&) const override { graph.GoToState(state); }
};

struct cAddTagWatchAction final : GraphAction
{
    static constexpr sKeyDecl kKeys[] = {{"tag", KeyKind::Name}, {"event", KeyKind::Name}};

    cHashedString tag;
    cHashedString commonActions;

    void Load(ActionKeys& keys) override
    {
        keys.Read("tag", tag);
        keys.Read("event", commonActions);
    }

    void DoTo(Graph& graph, const Context&) const override { graph.AddTagWatch(tag, commonActions); }
};

struct cAddDelayedActionAction final : GraphAction
{
    static constexpr sKeyDecl kKeys[] = {{"delay", KeyKind::Number}, {"name", KeyKind::Name}};

    float delay = 0.0f;
    cHashedString commonActions;

    void Load(ActionKeys& keys) override
    {
        keys.Read("delay", delay);
        keys.Read("name", commonActions);
    }

    void DoTo(Graph& graph, const Context&) const override { graph.AddDelayedAction(delay, commonActions); }
};

struct AddHeartbeatAction final : GraphAction
{
    static constexpr sKeyDecl kKeys[] = {{"offset_frame", KeyKind::Number}, {"offset_counter", KeyKind::Name},
                                         {"delay_frame", KeyKind::Number},  {"delay_counter", KeyKind::Name},
                                         {"event", KeyKind::Name},          {"name", KeyKind::Name}};

    StateGraph::sHeartbeat heartbeat;

    void Load(ActionKeys& keys) override
    {
        keys.Read("offset_frame", heartbeat.offsetSeconds);
        keys.Read("offset_counter", heartbeat.offsetCounter);
        keys.Read("delay_frame", heartbeat.delaySeconds);
        keys.Read("delay_counter", heartbeat.delayCounter);
        keys.Read("event", heartbeat.event);
        keys.Read("name", heartbeat.name);
    }

    void DoTo(Graph& graph, const Context&) const override { graph.AddHeartbeat(heartbeat); }
};

struct RemoveHeartbeatAction final : GraphAction
{
    static constexpr sKeyDecl kKeys[] = {{"name", KeyKind::Name}};

    cHashedString name;

    void Load(ActionKeys& keys) override { keys.Read("name", name); }
    void DoTo(Graph& graph, const Context&) const override { graph.RemoveHeartbeats(name); }
};

/// Runs a named list of the subject's graph or, failing a graph, of the level.
struct cDoCommonActions final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"name", KeyKind::Name}, {"levelactions", KeyKind::Flag}};

    cHashedString name;
    bool levelActions = false;

    void Load(ActionKeys& keys) override
    {
        keys.Read("name", name);
        keys.Read("levelactions", levelActions);
    }

    void Do(const Context& context) const override
    {
        if (Graph* graph = context.subject && !levelActions ? context.subject->GetStateGraph() : nullptr)
            graph->RunCommonActions(name);
        else
            context.simulation->GetLevelData().RunActionMap(name, context);
    }
};

} // namespace

void RegisterStateGraphActions(SimActionFactory& factory)
{
    factory.Add<cGoToStateAction>("gotostate");
    factory.Add<cAddTagWatchAction>("addtagwatch");
    factory.Add<cAddDelayedActionAction>("adddelayedaction");
    factory.Add<AddHeartbeatAction>("addheartbeat");
    factory.Add<RemoveHeartbeatAction>("rmvheartbeat");
    factory.Add<cDoCommonActions>("docommonaction");
}

} // namespace Sim
