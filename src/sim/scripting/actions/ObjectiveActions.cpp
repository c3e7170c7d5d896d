#include "sim/scripting/ObjectiveManager.h"
#include "sim/scripting/actions/ActionKit.h"

#include <optional>

namespace Sim
{
namespace
{

using ObjectiveAction = ManagerAction<&cSimulation::GetObjectiveManager>;

ItemId SubjectId(const Context& context)
{
    return context.subject ? context.subject->GetId() : kNoItem;
}

void TellPlayer(const Context& context, cHashedString event)
{
    if (cGameItem* player = context.simulation->GetPlayerItem())
        player->SendStateGraphEvent(event);
}

struct cSpawnObjectiveAction final : ObjectiveAction
{
    static constexpr sKeyDecl kKeys[] = {
        {"name", KeyKind::Name},       {"description", KeyKind::Text},  {"icon", KeyKind::Name},
        {"active", KeyKind::Flag},     {"visible", KeyKind::Flag},      {"optional", KeyKind::Flag},
        {"count", KeyKind::Number},    {"score", KeyKind::Number},      {"trackingstat", KeyKind::Name},
        {"interval", KeyKind::Number}, {"subobjective", KeyKind::Name}, {"notifyoncompletion", KeyKind::Flag}};

    static constexpr std::int32_t kDefaultScore = 1000;

    sObjective objective;

    void Load(ActionKeys& keys) override
    {
        keys.Read("name", objective.name);
        keys.Read("description", objective.description);
        keys.Read("icon", objective.icon);
        keys.Read("active", objective.active);
        keys.Read("visible", objective.visible);
        keys.Read("optional", objective.optional);
        keys.Read("count", objective.count);
        objective.score = keys.lua.GetOr("score", kDefaultScore);
        keys.Read("trackingstat", objective.trackingStat);
        keys.Read("interval", objective.interval);
        keys.Read("subobjective", objective.subObjective);
        keys.Read("notifyoncompletion", objective.notifyOnCompletion);
        if (objective.optional)
            objective.icon = "seals/" + objective.icon + ".tex";
    }

    void DoTo(cObjectiveManager& objectives, const Context&) const override { objectives.SpawnObjective(objective); }
};

struct cUpdateObjectiveAction final : ObjectiveAction
{
    static constexpr sKeyDecl kKeys[] = {{"name", KeyKind::Name}, {"action", KeyKind::Word}};

    enum class Operation
    {
        None,
        Complete,
        Fail,
        Enable,
        Disable,
        Show,
        Hide,
        Increment,
        Decrement,
    };

    cHashedString name;
    Operation operation = Operation::None;

    void Load(ActionKeys& keys) override
    {
        keys.Read("name", name);
        if (!keys.ReadWord("action", operation,
                           {{"complete", Operation::Complete},
                            {"fail", Operation::Fail},
                            {"enable", Operation::Enable},
                            {"disable", Operation::Disable},
                            {"show", Operation::Show},
                            {"hide", Operation::Hide},
                            {"increment", Operation::Increment},
                            {"decrement", Operation::Decrement}}))
            LogInfo(LogChannel::Game, "cUpdateObjectiveAction::ObjectiveActionFromString - Invalid Action String [%s]",
                    keys.lua.GetString("action").c_str());
    }

    void DoTo(cObjectiveManager& objectives, const Context& context) const override
    {
        const auto tellIf = [&](bool changed, cHashedString event) {
            if (changed)
                TellPlayer(context, event);
        };
        bool completed = false;
        switch (operation)
        {
        case Operation::Complete:
            return tellIf(objectives.FinishObjective(name, true), "onobjectivecomplete"_hash);
        case Operation::Fail:
            return tellIf(objectives.FinishObjective(name, false), "onobjectivefail"_hash);
        case Operation::Enable:
            return tellIf(objectives.SetObjectiveActive(name, true), "onobjectiveenable"_hash);
        case Operation::Disable:
            return tellIf(objectives.SetObjectiveActive(name, false), "onobjectivedisable"_hash);
        case Operation::Show:
            return tellIf(objectives.SetObjectiveVisible(name, true), "onobjectiveshow"_hash);
        case Operation::Hide:
            return tellIf(objectives.SetObjectiveVisible(name, false), "onobjectivehide"_hash);
        case Operation::Increment:
            return tellIf(objectives.IncrementObjective(name, completed) && completed, "onobjectivecomplete"_hash);
        case Operation::Decrement:
            objectives.DecrementObjective(name);
            return;
        case Operation::None:
            return;
        }
    }
};

struct cSpawnHiddenRegionAction final : ObjectiveAction
{
    static constexpr sKeyDecl kKeys[] = {{"Region", KeyKind::Region}};

    SimRegion region;

    void Load(ActionKeys& keys) override { keys.Read("Region", region); }
    void DoTo(cObjectiveManager& objectives, const Context&) const override { objectives.AddHiddenRegion(region); }
};

struct cSpawnObjectiveMarkerAction final : ObjectiveAction
{
    static constexpr sKeyDecl kKeys[] = {{"id", KeyKind::Name},
                                         {"name", KeyKind::Name},
                                         {"image", KeyKind::Name},
                                         {"position", KeyKind::Point},
                                         {"size", KeyKind::Point}};

    sObjectiveMarker marker;

    void Load(ActionKeys& keys) override
    {
        keys.Read("id", marker.id);
        keys.Read("name", marker.objective);
        keys.Read("image", marker.image);
        keys.Read("position", marker.position);
        keys.Read("size", marker.size);
    }

    void DoTo(cObjectiveManager& objectives, const Context& context) const override
    {
        sObjectiveMarker placed = marker;
        placed.item = SubjectId(context);
        objectives.AddMarker(std::move(placed));
    }
};

struct cSpawnObjectiveRegionAction final : ObjectiveAction
{
    static constexpr sKeyDecl kKeys[] = {{"name", KeyKind::Name}, {"Region", KeyKind::Region}};

    cHashedString name;
    SimRegion region;

    void Load(ActionKeys& keys) override
    {
        keys.Read("name", name);
        keys.Read("Region", region);
    }

    void DoTo(cObjectiveManager& objectives, const Context& context) const override
    {
        objectives.AddObjectiveRegion({name, region, SubjectId(context)});
    }
};

struct cUpdateObjectiveMarkerAction final : ObjectiveAction
{
    static constexpr sKeyDecl kKeys[] = {{"id", KeyKind::Name}, {"action", KeyKind::Word}};

    cHashedString id;
    std::optional<bool> show;

    void Load(ActionKeys& keys) override
    {
        keys.Read("id", id);
        if (!keys.ReadWord("action", show, {{"show", true}, {"hide", false}}))
            LogInfo(LogChannel::Game, "ObjectiveMarkerActionFromString - Invalid Action String [%s]",
                    keys.lua.GetString("action").c_str());
    }

    void DoTo(cObjectiveManager& objectives, const Context& context) const override
    {
        if (show.has_value() && objectives.SetMarkerVisible(id, *show))
            TellPlayer(context, *show ? "onobjectivemarkershow"_hash : "onobjectivemarkerhide"_hash);
    }
};

} // namespace

void RegisterObjectiveActions(SimActionFactory& factory)
{
    factory.Add<cSpawnObjectiveAction>("spawnobjective");
    factory.Add<cUpdateObjectiveAction>("updateobjective");
    factory.Add<cSpawnHiddenRegionAction>("spawnhiddenregion");
    factory.Add<cSpawnObjectiveMarkerAction>("spawnobjectivemarker");
    factory.Add<cSpawnObjectiveRegionAction>("spawnobjectiveregion");
    factory.Add<cUpdateObjectiveMarkerAction>("updateobjectivemarker");
}

} // namespace Sim
