#include "sim/stategraph/SubState.h"

#include "util/LuaObject.h"
#include "util/Math.h"

#include <algorithm>
#include <utility>

namespace StateGraph
{
namespace
{

using sDiscontinuity = sSubState::sDiscontinuity;

constexpr std::size_t kMaxParamNameLength = 255;

void AddTimePoint(sSubState& subState, const sDiscontinuity& point)
{
    subState.timePoints.insert(std::ranges::lower_bound(subState.timePoints, point.time, {}, &sDiscontinuity::time),
                               point);
}

bool LoadConditionTags(sSubState& subState, const LuaObject& list, const char* stateName)
{
    for (const LuaObject& entry : list.Values())
    {
        if (!entry.IsTable())
            return FailLoad("expected table while parsing condition_tags in state %s", stateName);
        sConditionTag& tag = subState.conditionTags.emplace_back();
        if (!Sim::LoadOptionalCondition(tag.condition, entry, "condition"))
            return false;
        if (!entry.Get("tag", tag.tag))
            return FailLoad("invalid condition tags options in state %s", stateName);
        entry.Get("starttime", tag.start);
        entry.Get("endtime", tag.end);
    }
    return true;
}

void LoadParams(sSubState& subState, const LuaObject& table)
{
    for (const auto& [key, value] : table.Entries())
        if (std::string name; value.IsNumber() && key.As(name))
            value.As(subState.params[cHashedString(name.substr(0, kMaxParamNameLength))]);
}

bool LoadTimeTags(sSubState& subState, const LuaObject& list, const char* stateName)
{
    for (const LuaObject& entry : list.Values())
    {
        if (!entry.IsTable())
            return FailLoad("expected table while parsing time tags in state %s", stateName);
        sTimeTag tag;
        if (!entry.Get("tag", tag.tag) || !entry.Get("starttime", tag.start) || !entry.Get("endtime", tag.end))
            return FailLoad("invalid time tags options in state %s", stateName);
        subState.timeTags.insert(std::ranges::upper_bound(subState.timeTags, tag.start, {}, &sTimeTag::start), tag);
        AddTimePoint(subState, {tag.start, sDiscontinuity::Kind::TimeTagStart, tag.tag, nullptr});
        AddTimePoint(subState, {tag.end, sDiscontinuity::Kind::TimeTagEnd, tag.tag, nullptr});
    }
    return true;
}

bool LoadTimedActions(sSubState& subState, const LuaObject& list, const char* stateName, sGraphLoader& loader)
{
    for (const LuaObject& entry : list.Values())
    {
        if (!entry.IsTable())
            return FailLoad("expected table while parsing at_time Actions in state %s", stateName);
        const LuaObject table = entry.Table("action");
        if (!table)
            continue;
        std::unique_ptr<Sim::SimAction> action = loader.level.LoadAction(table);
        if (!action)
            return false;
        AddTimePoint(subState, {entry.GetOr("attime", 0.0f), sDiscontinuity::Kind::TimeAction, {}, action.get()});
        subState.timedActions.push_back(std::move(action));
    }
    return true;
}

} // namespace

bool LoadSubState(sSubState& subState, const LuaObject& table, const std::string& stateName, sGraphLoader& loader)
{
    table.Get("anim", subState.anim);
    table.Get("duration", subState.duration);
    if (table.GetHash("playmode") == "loop"_hash)
        subState.playMode = Animation::PlayMode::Loop;
    return Sim::LoadOptionalCondition(subState.condition, table, "condition") &&
           subState.LoadFromLua(table, stateName, loader);
}

bool sSubState::LoadFromLua(const LuaObject& table, const std::string& stateName, sGraphLoader& loader)
{
    tags.FromString(table.GetString("tags"));
    LoadParams(*this, table.Table("params"));
    return LoadTransitionList(transitions, table.Table("transitions"), loader) &&
           LoadTransitionList(endTransitions, table.Table("end_transitions"), loader) &&
           LoadTransitionList(startTransitions, table.Table("start_transitions"), loader) &&
           loader.AppendActions(onEnter, table, "on_enter") &&
           loader.AppendActions(onNewEnter, table, "on_new_enter") && loader.AppendActions(onExit, table, "on_exit") &&
           LoadConditionTags(*this, table.Table("condition_tags"), stateName.c_str()) &&
           LoadTimeTags(*this, table.Table("time_tags"), stateName.c_str()) &&
           LoadTimedActions(*this, table.Table("at_time"), stateName.c_str(), loader);
}

sSubState::TimePoints::const_iterator sSubState::FirstPointAfter(float time) const
{
    // A point exactly at `time` fired in the step that reached it, unless that is the start, which no step reaches.
    auto point = std::ranges::lower_bound(timePoints, time, {}, &sDiscontinuity::time);
    while (point != timePoints.end() && point->time <= time && !Math::IsNearZero(point->time))
        ++point;
    return point;
}

} // namespace StateGraph
