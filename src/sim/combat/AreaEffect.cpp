#include "sim/combat/AreaEffect.h"

#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "util/Math.h"

#include <algorithm>
#include <utility>

namespace Sim
{
namespace
{

void Notify(cGameItem& item, cHashedString event)
{
    if (event)
        item.SendStateGraphEvent(event);
}

} // namespace

cAreaEffect::cAreaEffect(cSimulation& owningSimulation, sAreaEffectDef definition)
    : simulation(&owningSimulation), def(std::move(definition))
{
}

bool cAreaEffect::IsExpired() const
{
    if (def.trace)
        return def.followedId == kNoItem && tracePoints.empty();
    return def.dynamic && def.timeToLive < age;
}

bool cAreaEffect::Contains(Vect2 point) const
{
    if (!def.trace)
        return def.region.Contains(point);
    return std::ranges::any_of(tracePoints, [&](const sTracePoint& circle) {
        return circle.position.DistanceSq(point) < def.radius * def.radius;
    });
}

AABB cAreaEffect::GetBounds() const
{
    if (!def.trace)
        return def.region.GetBounds();
    if (tracePoints.empty())
        return {{}, {}};
    AABB bounds;
    for (const sTracePoint& circle : tracePoints)
        bounds.Extend(circle.position);
    return bounds.Grown(def.radius);
}

bool cAreaEffect::AppliesTo(const cGameItem& item) const
{
    if (item.IsProp() && !def.applyToProp)
        return false;
    if (item.IsPlayerControlled())
        return def.applyToPlayer && !(g_GodMode && def.healthRate < 0.0f);
    return !item.IsCharacter() || def.applyToMob;
}

void cAreaEffect::Update(float dt)
{
    age += dt;
    if (!enabled || IsExpired())
        return;
    if (def.trace)
        UpdateTrace(dt);

    const AABB bounds = GetBounds();
    simulation->GetRegistry().ForEachItemInBox(bounds, [&](cGameItem* item) {
        ApplyToItem(*item, dt);
        // The damage may have run a trigger that stopped this effect.
        return enabled;
    });
    if (enabled)
        ExitPass();
}

// The flag changes only once the items have heard, so an item that answers the event still finds the effect as it
// was.
void cAreaEffect::SetEnabled(bool enable)
{
    if (!enable)
    {
        ExitAll();
        enabled = false;
        return;
    }
    for (cGameItem* item : simulation->GetRegistry().GetActiveItems())
    {
        if (!Contains(item->GetPosition()))
            continue;
        inside.insert(item->GetId());
        Notify(*item, def.enterEvent);
    }
    enabled = true;
}

void cAreaEffect::ExitAll()
{
    if (!def.exitEvent)
        return;
    for (const ItemId id : inside)
        if (cGameItem* item = simulation->FindGameItem(id))
            item->SendStateGraphEvent(def.exitEvent);
    inside.clear();
}

void cAreaEffect::Kill()
{
    killed = true;
    enabled = false;
    inside.clear();
}

void cAreaEffect::UpdateTrace(float dt)
{
    for (sTracePoint& point : tracePoints)
        point.life -= dt;
    std::erase_if(tracePoints, [](const sTracePoint& point) { return point.life <= 0.0f; });

    const cGameItem* followed = simulation->FindGameItem(def.followedId);
    if (!followed)
        def.followedId = kNoItem;
    else if (def.tracing)
        DropTracePoint(*followed);
}

void cAreaEffect::DropTracePoint(const cGameItem& followed)
{
    const Vect2 point = followed.GetPosition() + followed.GetTransform().TransformVector(def.offset);
    if (!tracePoints.empty() && tracePoints.back().position.DistanceSq(point) < def.radius * def.radius)
    {
        tracePoints.back().life = def.timeToLive;
        return;
    }
    if (tracePoints.size() == def.traceSize)
        tracePoints.erase(tracePoints.begin());
    tracePoints.push_back({point, def.timeToLive});
}

void cAreaEffect::ApplyToItem(cGameItem& item, float dt)
{
    const bool isInside = Contains(item.GetPosition());
    const bool wasInside = inside.contains(item.GetId());
    if ((!isInside && !wasInside) || !AppliesTo(item))
        return;

    if (!wasInside)
    {
        inside.insert(item.GetId());
        Notify(item, def.enterEvent);
    }
    else if (!isInside)
    {
        inside.erase(item.GetId());
        Notify(item, def.exitEvent);
    }
    else if (cCombatComponent* combat = item.GetCombat())
    {
        const bool hadHealth = combat->GetHealthFraction() > 0.0f;
        ChangeHealth(*combat, dt);
        if (hadHealth && combat->GetHealthFraction() <= 0.0f)
            Notify(item, def.killEvent);
    }
}

void cAreaEffect::ChangeHealth(cCombatComponent& combat, float dt) const
{
    if (def.fatal)
        combat.ApplyDamage(def.tags, 2.0f * combat.GetMaxHealth(), def.followedId);
    else if (Math::IsNearZero(def.healthRate) || combat.IsDead() || !combat.AcceptsHitTags(def.tags))
        return;
    else if (def.healthRate > 0.0f)
        combat.AddHealth(def.healthRate * dt);
    else
        combat.ApplyDamage(def.tags, -def.healthRate * dt, def.followedId);
}

void cAreaEffect::ExitPass()
{
    for (auto id = inside.begin(); id != inside.end();)
    {
        cGameItem* item = simulation->FindGameItem(*id);
        if (item && Contains(item->GetPosition()))
        {
            ++id;
            continue;
        }
        if (item)
            Notify(*item, def.exitEvent);
        id = inside.erase(id);
    }
}

} // namespace Sim
