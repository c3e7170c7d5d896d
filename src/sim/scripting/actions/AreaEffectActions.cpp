#include "sim/combat/AreaEffectDef.h"
#include "sim/combat/AreaEffectManager.h"
#include "sim/scripting/actions/ActionKit.h"

namespace Sim
{
namespace
{

using AreaEffectAction = ManagerAction<&cSimulation::GetAreaEffectManager>;

struct cAddAreaEffectAction final : AreaEffectAction
{
    /// The layer, depth and wind are taken, and no area effect uses them.
    static constexpr sKeyDecl kKeys[] = {
        {"Tags", KeyKind::Names},        {"region", KeyKind::Region},     {"lower", KeyKind::Point},
        {"upper", KeyKind::Point},       {"layer", KeyKind::Number},      {"depth", KeyKind::Number},
        {"fatal", KeyKind::Flag},        {"enterevent", KeyKind::Name},   {"exitevent", KeyKind::Name},
        {"killevent", KeyKind::Name},    {"healthrate", KeyKind::Number}, {"dynamic", KeyKind::Flag},
        {"timetolive", KeyKind::Number}, {"trace", KeyKind::Flag},        {"radius", KeyKind::Number},
        {"offset", KeyKind::Point},      {"tracesize", KeyKind::Number},  {"windangle", KeyKind::Number},
        {"windspeed", KeyKind::Number},  {"applytomob", KeyKind::Flag},   {"applytoprop", KeyKind::Flag},
        {"applytoplayer", KeyKind::Flag}};

    sAreaEffectDef definition;

    void Load(ActionKeys& keys) override { definition.Load(keys.lua); }

    void DoTo(cAreaEffectManager& effects, const Context& context) const override
    {
        effects.AddEffect(context.subject && definition.dynamic ? PlaceOn(*context.subject) : definition);
    }

    sAreaEffectDef PlaceOn(const cGameItem& item) const
    {
        sAreaEffectDef placed = definition;
        placed.region.Transform(item.GetTransform());
        if (placed.trace)
        {
            placed.followedId = item.GetId();
            placed.tracing = true;
        }
        return placed;
    }
};

struct cUpdateAreaEffectAction final : AreaEffectAction
{
    enum class Operation
    {
        None,
        Enable,
        Disable,
        Kill,
        StopTracing,
    };

    static constexpr sKeyDecl kKeys[] = {{"action", KeyKind::Word}, {"tag", KeyKind::Name}};

    Operation operation = Operation::None;
    cHashedString tag;

    void Load(ActionKeys& keys) override
    {
        if (!keys.ReadWord("action", operation,
                           {{"enable", Operation::Enable},
                            {"disable", Operation::Disable},
                            {"kill", Operation::Kill},
                            {"stoptracing", Operation::StopTracing}}))
            LogInfo(LogChannel::Game, "cUpdateAreaEffectAction - Invalid Action String [%s]",
                    keys.lua.GetString("action").c_str());
        keys.Read("tag", tag);
    }

    void DoTo(cAreaEffectManager& effects, const Context&) const override
    {
        if (operation == Operation::Enable || operation == Operation::Disable)
            effects.SetEnabledByTag(tag, operation == Operation::Enable);
        else if (operation == Operation::Kill)
            effects.KillByTag(tag);
        else if (operation == Operation::StopTracing)
            effects.StopTracingByTag(tag);
    }
};

} // namespace

void RegisterAreaEffectActions(SimActionFactory& factory)
{
    factory.Add<cAddAreaEffectAction>("addareaeffect");
    factory.Add<cUpdateAreaEffectAction>("updateareaeffect");
}

} // namespace Sim
