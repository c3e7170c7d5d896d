#include "sim/core/ItemAnimation.h"

#include "animation/Animation.h"
#include "animation/AnimationMetaManager.h"
#include "animation/GeometryVisitors.h"
#include "animation/MetaQueries.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/LevelData.h"
#include "sim/core/Simulation.h"
#include "sim/core/VizAttributes.h"
#include "sim/output/RenderPackets.h"
#include "sim/physics/Geo.h"
#include "sim/scripting/ActionList.h"
#include "sim/stategraph/GlobalConditions.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/LuaObject.h"

#include <memory>

namespace Animation
{
namespace
{

struct sLoadedActions : MetaAttachment
{
    explicit sLoadedActions(const MetaPropertyActions& property)
    {
        LuaObject script;
        if (!script.DoString(property.chunk) || !script.Table("Action"))
            return;

        condition = script["Action"].GetHash("condition");
        if (auto action = Sim::LevelResourceContext().LoadAction(script["Action"]))
            actions.push_back(std::move(action));
    }

    Sim::ActionList actions;
    cHashedString condition;
};

struct sLoadedGeometries : MetaAttachment
{
    explicit sLoadedGeometries(const MetaPropertyCollisionRegion& region)
    {
        for (const MetaPropertyCollisionRegion::sShape& shape : region.shapes)
        {
            Physics::cGeo& geometry = *geometries.emplace_back(std::make_unique<Physics::cGeo>());
            for (const MetaPropertyCollisionRegion::sEdge& edge : shape.edges)
                geometry.AddSegment(edge.from, edge.to, edge.tags, edge.passable);
            geometry.LinkEdges();
        }
    }

    std::vector<std::unique_ptr<Physics::cGeo>> geometries;
};

std::unique_ptr<MetaAttachment> MakeAttachment(const MetaPropertyBase& property)
{
    if (property.kind == MetaKind::Actions)
        return std::make_unique<sLoadedActions>(static_cast<const MetaPropertyActions&>(property));
    if (property.kind == MetaKind::CollisionRegion)
        return std::make_unique<sLoadedGeometries>(static_cast<const MetaPropertyCollisionRegion&>(property));
    return nullptr;
}

sPlayhead GetPlayhead(const Sim::cGameItem& item)
{
    const StateGraph::cStateGraphInstanceState* graph = item.GetStateGraph();
    const cAnimation* animation = graph ? item.GetCurrentAnim() : nullptr;
    if (!animation || GetAnimationMeta(*animation).empty())
        return {};
    return {animation, graph->GetStateAnim(), graph->GetStatePlaymode(),
            graph->GetStateDuration() > graph->GetTotalTime()};
}

float GetPlayTime(const Sim::cGameItem& item)
{
    return item.GetStateGraph() ? item.GetStateGraph()->GetTimeInState() : 0.0f;
}

} // namespace

void AttachSimulationMetadata()
{
    cAnimationMetaManager::Instance().SetAttacher(MakeAttachment);
}

void FireMetaActions(Sim::cGameItem& item, float from, float to, const Sim::Context& context)
{
    for (const MetaPropertyBase* property : CollectMetaProperties(GetPlayhead(item), from, to, MetaKind::Actions))
    {
        const auto& loaded = static_cast<const sLoadedActions&>(*property->attachment);
        if (!loaded.condition ||
            item.GetSimulation().GetLevelData().globalConditions->Evaluate(loaded.condition, context))
            Sim::ExecuteActionList(loaded.actions, context);
    }
}

bool FindNextMetaActionTime(const Sim::cGameItem& item, float& time)
{
    const sPlayhead playhead = GetPlayhead(item);
    if (!playhead.animation)
        return false;

    const float now = GetPlayTime(item);
    const float horizon = now + item.GetStateGraph()->GetStateDuration();
    const MetaPropertyList due = CollectMetaProperties(playhead, now, horizon, MetaKind::Actions);
    if (!due.empty())
        time = due.front()->start;
    return !due.empty();
}

int CollectHitRegions(const Sim::cGameItem& item, cHashedString tag, std::vector<Vect2>* triangles)
{
    return CollectHitRegions(GetPlayhead(item), GetPlayTime(item), tag, triangles);
}

void CollectCollisionTriangles(const Sim::cGameItem& item, std::vector<Vect2>& triangles)
{
    triangles.clear();
    const cAnimation* animation = item.GetCurrentAnim();
    if (!animation)
        return;

    Replay::sItemPose pose;
    item.CapturePose(pose);
    cAnimCollectCollisionVisitor visitor(pose.render.animSet, item.GetAttributes().viz->collisionSymbols, triangles);
    visitor.overrides = pose.render.overrides;
    animation->Evaluate(sAnimParams::AtTime(pose.label, pose.time, pose.playMode, pose.transform), visitor);
}

sCollisionShape CollectCollisionRegions(const Sim::cGameItem& item)
{
    const float time = GetPlayTime(item);
    const MetaPropertyCollisionRegion* region = FindCollisionRegion(GetPlayhead(item), time);
    if (!region)
        return {};

    const auto& loaded = static_cast<const sLoadedGeometries&>(*region->attachment);
    return {loaded.geometries[region->FindShape(time)].get(), region->symbol};
}

} // namespace Animation
