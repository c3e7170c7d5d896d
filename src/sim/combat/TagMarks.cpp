#include "sim/combat/CombatAttributes.h"
#include "sim/combat/CombatComponent.h"
#include "sim/combat/CombatQueries.h"
#include "sim/combat/TargetingAttributes.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/combat/TargetingDisplay.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/movement/MovementNames.h"
#include "sim/output/SimExternalInterface.h"

namespace Sim
{
using namespace Combat;

namespace
{

sBodySpot GetAimSpot(const cGameItem& item)
{
    return item.GetCombat() ? item.GetCombat()->GetAttributes().aimTarget : sBodySpot();
}

} // namespace

bool cTargetingDisplay::CanBeTagged(const cGameItem* item, const sProjectileEntry& entry) const
{
    const cGameItem& thrower = targeting.GetItem();
    if (!item || item == &thrower || !IsAimTaggable(*item) || item->GetCombat()->IsUnconscious() ||
        !item->GetStateGraph())
        return false;

    const Vect2 origin = targeting.GetAimOrigin();
    const Vect2 point = GetTargetPoint(*item);
    const float distance = origin.Distance(point);
    if (distance > entry.aimDistance ||
        (thrower.HasStateTag(Movement::kOnSwingPointTag) && distance < Attributes().perchPointIgnoreDistance))
        return false;
    return entry.targetMode != TargetMode::Line || !Cast(thrower.GetSimulation(), GetViewPointOr(thrower, origin),
                                                         point, Physics::MakeFilter(entry.ignoresOneWays, false));
}

void cTargetingDisplay::RefreshTaggableItemMarks(const sProjectileEntry& entry)
{
    std::erase_if(itemMarks, [&](const auto& marked) {
        auto [id, mark] = marked;
        if (entry.canTagItems && CanBeTagged(targeting.GetSimulation().FindGameItem(id), entry))
            return false;
        Stop(mark.effect);
        return true;
    });
    if (entry.canTagItems && !Attributes().taggableItemEffect.IsEmpty())
        ShowTaggableItemMarks(entry);
}

void cTargetingDisplay::ShowTaggableItemMarks(const sProjectileEntry& entry)
{
    const cGameItemRegistry& registry = targeting.GetSimulation().GetRegistry();
    registry.ForEachItemInRadius(targeting.GetItem().GetPosition(), 1.5f * entry.aimDistance,
                                 [&](const cGameItem* item) {
                                     if (CanBeTagged(item, entry))
                                         ShowTaggableItemMark(*item);
                                     return true;
                                 });
}

void cTargetingDisplay::ShowTaggableItemMark(const cGameItem& item)
{
    const sAimState& aim = targeting.GetAimState();
    const bool pointedAt = aim.pointerTarget && aim.targetItemId == item.GetId();
    const auto [entry, isNew] = itemMarks.try_emplace(item.GetId());
    sItemMark& mark = entry->second;
    if (!isNew && (mark.pointedAt == pointedAt || !Presentation().IsEffectAlive(mark.effect)))
        return;

    mark.pointedAt = pointedAt;
    if (!isNew && !pointedAt)
    {
        Presentation().SetEffectTags(mark.effect, {});
        return;
    }
    // The mark starts over when the pointer comes to it.
    Stop(mark.effect);
    mark.effect = SpawnOn(Attributes().taggableItemEffect, item, GetAimSpot(item),
                          pointedAt ? cTagSet{kPointedAtTag} : cTagSet());
}

void cTargetingDisplay::ShowTaggableSwingPointMarks(float reach)
{
    const cGameItem& thrower = targeting.GetItem();
    const bool perched = thrower.HasStateTag(Movement::kOnSwingPointTag);
    ForEachSwingPointNear(thrower, reach, [&](const sSwingPoint* node) {
        const float distance = thrower.GetPosition().Distance(node->position);
        if (distance <= reach && (!perched || distance > Attributes().perchPointIgnoreDistance))
            swingPointMarks[node->id] =
                SpawnAt(Attributes().taggableSwingPointEffect, Matrix23::Translation(node->position));
        return true;
    });
}

void cTargetingDisplay::RemoveMarks()
{
    for (auto& [id, effect] : swingPointMarks)
        Stop(effect);
    swingPointMarks.clear();
    for (auto& [id, mark] : itemMarks)
        Stop(mark.effect);
    itemMarks.clear();
    RemoveAreaMarks();
}

void cTargetingDisplay::ShowTag(const sProjectileFlight& flight, const sProjectileEntry& entry)
{
    const cGameItem* item = targeting.GetSimulation().FindGameItem(flight.targetItemId);
    const auto spawn = [&](const cResourceHandle& effect) {
        return item ? SpawnOn(effect, *item, GetAimSpot(*item), entry.effectTags)
                    : SpawnAt(effect, StandOn(flight.targetPoint, flight.surfaceNormal), entry.effectTags);
    };
    const sTagEffects& effects = flight.kind == FlightKind::Item     ? Attributes().itemTag
                                 : flight.kind == FlightKind::Ground ? Attributes().groundTag
                                                                     : Attributes().swingPointTag;
    spawn(effects.start);
    tagEffects[flight.serial] = spawn(effects.follow);

    if (auto mark = itemMarks.extract(flight.targetItemId))
        Stop(mark.mapped().effect);
    if (auto mark = swingPointMarks.extract(flight.swingPointId))
        Stop(mark.mapped());
}

void cTargetingDisplay::RemoveTagEffect(std::uint32_t serial)
{
    if (auto tag = tagEffects.extract(serial))
        Stop(tag.mapped());
}

} // namespace Sim
