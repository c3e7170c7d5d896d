#include "sim/ai/TokenHolder.h"
#include "sim/audio/SoundManager.h"
#include "sim/core/Context.h"
#include "sim/core/GameItem.h"
#include "sim/core/LevelData.h"
#include "sim/core/Simulation.h"
#include "sim/physics/Geo.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/stategraph/GlobalConditions.h"
#include "sim/stategraph/ProbeDef.h"
#include "sim/stategraph/nodes/NodeRegistries.h"
#include "util/LuaObject.h"

namespace Sim
{
namespace
{

class HasAmbientTag_ParseNode final : public ParseNode<bool>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"tag", KeyKind::Name, KeyNeed::Required}};

    bool LoadFromLua(const LuaObject& table) override
    {
        return RequireField(table.Get("tag", tag), "HasAmbientTag node needs tag field");
    }

    /// A player goes by what he hears, which lags a few steps behind where he is.
    bool Evaluate(const Context& context) const override
    {
        const cGameItem* item = context.subject;
        const SoundManager* sounds = item && context.simulation ? context.simulation->GetSoundManager() : nullptr;
        if (!sounds)
            return false;
        if (item->IsPlayerControlled())
            return sounds->GetCurrentAmbientTags().Contains(tag);
        return item->GetPhysics() && sounds->HasAmbientTag(item->GetPosition(), tag);
    }

private:
    cHashedString tag;
};

class GlobalCondition_ParseNode final : public ParseNode<bool>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"cond", KeyKind::Name, KeyNeed::Required}};

    bool LoadFromLua(const LuaObject& table) override
    {
        return RequireField(table.Get("cond", name), "globalcondition node needs condition field");
    }

    bool Evaluate(const Context& context) const override
    {
        return context.simulation && context.simulation->GetLevelData().globalConditions->Evaluate(name, context);
    }

private:
    cHashedString name;
};

class CanGrabToken_ParseNode final : public ParseNode<bool>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"token", KeyKind::Name}};

    bool LoadFromLua(const LuaObject& table) override
    {
        table.Get("token", token);
        return true;
    }

    bool Evaluate(const Context& context) const override
    {
        const cTokenHolder* tokens = context.subject ? context.subject->GetSimulation().GetTokenHolder() : nullptr;
        return tokens && tokens->CanGrabToken(context.subject->GetId(), token);
    }

private:
    cHashedString token;
};

class cProbeCondition final : public ParseNode<bool>
{
public:
    static constexpr KeyDeclarations kKeys = kProbeKeys;

    bool LoadFromLua(const LuaObject& table) override
    {
        probe.Load(table);
        return true;
    }

    bool Evaluate(const Context& context) const override
    {
        return context.subject && probe.FindItems(*context.subject);
    }

private:
    sProbeDef probe;
};

/// Whether a segment in the subject's own space hits an edge that has, or lacks, a tag.
class cGeoProbeCondition final : public ParseNode<bool>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"pt1", KeyKind::Point},          {"pt2", KeyKind::Point},
                                         {"tag", KeyKind::Name},           {"musthavetag", KeyKind::Flag},
                                         {"ignoreoneways", KeyKind::Flag}, {"ignorevents", KeyKind::Flag},
                                         {"ignorestairs", KeyKind::Flag}};

    bool LoadFromLua(const LuaObject& table) override
    {
        table.Get("pt1", from);
        table.Get("pt2", to);
        table.Get("tag", tag);
        table.Get("musthavetag", mustHaveTag);
        filter = Physics::MakeFilter(table.GetOr("ignoreoneways", false), table.GetOr("ignorevents", false));
        if (table.GetOr("ignorestairs", false))
            filter |= Physics::kEdgeStairs;
        return true;
    }

    bool Evaluate(const Context& context) const override
    {
        const cPhysicsComponent* physics = context.subject ? context.subject->GetPhysics() : nullptr;
        if (!physics)
            return false;

        const Matrix23& space = physics->GetTransform();
        Physics::sSegmentHit hit;
        if (!physics->GetWorld().SegmentCast(space.TransformPoint(from), space.TransformPoint(to), hit, filter))
            return false;
        const Physics::sGeoEdge* edge = physics->GetWorld().GetEdge(hit.edge);
        return edge && (!tag || edge->tags.Contains(tag) == mustHaveTag);
    }

private:
    Vect2 from;
    Vect2 to;
    cHashedString tag;
    bool mustHaveTag = false;
    Physics::EdgeFlags filter = Physics::kNoFilter;
};

} // namespace

void RegisterWorldNodes(cNodeRegistries& nodes)
{
    nodes.Add<GlobalCondition_ParseNode>(36u);
    nodes.Add<HasAmbientTag_ParseNode>("hasambienttag");
    nodes.Add<CanGrabToken_ParseNode>("cangrabtoken");
    nodes.Add<cProbeCondition>("probe");
    nodes.Add<cGeoProbeCondition>("geoprobe");
}

} // namespace Sim
