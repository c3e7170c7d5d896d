#include "sim/ai/Brain.h"
#include "sim/combat/CombatAttributes.h"
#include "sim/combat/CombatComponent.h"
#include "sim/combat/CombatQueries.h"
#include "sim/combat/TargetingAttributes.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/combat/TargetingDisplay.h"
#include "sim/core/Context.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/output/SimExternalInterface.h"
#include "sim/stategraph/CharacterControlValues.h"
#include "util/Units.h"

#include <algorithm>

namespace Sim
{
using namespace Combat;

namespace
{

/// The noise of an impact is heard from just off the surface.
constexpr float kImpactLift = 0.25f * kUnitsPerCell;

bool WouldHear(const cGameItem& item, Vect2 centre, float radius)
{
    if (!item.GetBrain() || item.IsProp() || item.IsDead() || item.IsHeld() ||
        (item.GetCombat() && item.GetCombat()->IsUnconscious()))
        return false;
    return AI::CanHear(item.GetBrain()->GetSenses(), centre, radius, 2.0f * radius);
}

float GetNoiseRadius(const cGameItem* item)
{
    return item && item->GetCombat() ? item->GetCombat()->GetAttributes().aimTargetNoiseRadius : 0.0f;
}

} // namespace

void cTargetingDisplay::UpdateAimEffects(const sAimState& state, const sProjectileEntry& entry)
{
    UpdateArc(state, entry);

    const bool landsOnEdge = entry.targetMode == TargetMode::Arc && state.edge.IsValid();
    if (landsOnEdge)
        Place(endEffect, Attributes().grenadeAimingEndEffect, StandOn(state.targetPoint, state.surfaceNormal));
    else
        Stop(endEffect);

    const float noiseRadius = GetNoiseRadius(targeting.GetSimulation().FindGameItem(state.targetItemId));
    if (landsOnEdge && entry.areaRadius > 0.0f)
        UpdateAreaTargets(entry, state.targetPoint + state.surfaceNormal * kImpactLift, entry.areaRadius);
    else if (entry.targetMode == TargetMode::Line && noiseRadius > 0.0f)
        UpdateAreaTargets(entry, state.targetPoint, noiseRadius);
    else
    {
        Stop(ringEffect);
        RemoveAreaMarks();
    }
}

void cTargetingDisplay::UpdateArc(const sAimState& state, const sProjectileEntry& entry)
{
    Place(arcEffect, Attributes().grenadeAimingEffect, state.transform);
    if (arcEffect == kNoEffect)
        return;

    const bool valid =
        state.targetItemId != kNoItem || state.swingPointId != kNoAcrobaticNode || entry.targetMode == TargetMode::Arc;
    const cCharacterControlValues* controls = targeting.GetItem().GetControls();
    arcPoints = state.pathPoints;
    if (!valid && !arcPoints.empty() && controls && controls->IsPointerValid())
    {
        const Vect2 origin = targeting.GetAimOrigin();
        if (origin.DistanceSq(controls->GetPointerPosition()) < origin.DistanceSq(arcPoints.back()))
            arcPoints.push_back(controls->GetPointerPosition());
    }
    Presentation().SetEffectPoints(arcEffect, arcPoints);
    Presentation().SetEffectTags(arcEffect, {valid ? "valid"_hash : "invalid"_hash});
}

void cTargetingDisplay::StopAimEffects()
{
    Stop(arcEffect);
    Stop(endEffect);
    Stop(ringEffect);
}

void cTargetingDisplay::UpdateAreaTargets(const sProjectileEntry& entry, Vect2 centre, float radius)
{
    const float scale = entry.areaDefaultRadius > 0.0f ? radius / entry.areaDefaultRadius : 1.0f;
    Place(ringEffect, entry.areaRingEffect, Matrix23::Place(centre, 0.0f, {scale, scale}));
    ShowAreaTargets(entry, centre, radius);
}

void cTargetingDisplay::ShowAreaTargets(const sProjectileEntry& entry, Vect2 centre, float radius)
{
    if (entry.areaTargetEffect.IsEmpty() && entry.areaTargetPeg.IsEmpty())
        return;
    listeners.clear();
    targeting.GetSimulation().GetRegistry().ForEachItemInRadius(centre, radius, [&](const cGameItem* item) {
        if (entry.areaTargetRequireTags.ContainsAll(item->GetAttributes().tags) && WouldHear(*item, centre, radius))
            listeners.push_back(item);
        return true;
    });

    RemoveAreaMarks(listeners);
    for (const cGameItem* item : listeners)
    {
        if (areaMarks.contains(item->GetId()))
            continue;
        const sBodySpot head = item->GetCombat() ? item->GetCombat()->GetAttributes().headTarget : sBodySpot();
        areaMarks[item->GetId()] = {SpawnOn(entry.areaTargetEffect, *item, head), entry.areaTargetPeg.GetId()};
        if (!entry.areaTargetPeg.IsEmpty())
            Presentation().AddPegEffect(PEGCategory::Item, {item->GetId()}, entry.areaTargetPeg.GetId());
    }
}

void cTargetingDisplay::RemoveAreaMarks(const std::vector<const cGameItem*>& kept)
{
    std::erase_if(areaMarks, [&](const auto& entry) {
        auto [id, mark] = entry;
        if (std::ranges::find(kept, id, &cGameItem::GetId) != kept.end())
            return false;
        Stop(mark.effect);
        if (mark.peg)
            Presentation().RemovePegEffect(PEGCategory::Item, {id}, mark.peg);
        return true;
    });
}

void cTargetingDisplay::ShowTargetedItem(cGameItem& item) const
{
    if (!Attributes().targetedItemPeg.IsEmpty())
        Presentation().AddPegEffect(PEGCategory::Item, {item.GetId()}, Attributes().targetedItemPeg.GetId());
    if (const auto& combat = item.GetAttributes().combat; combat && combat->aimTargetLinks)
        item.LinkFX(combat->aimTargetLinks, combat->aimTargetLinksFx, combat->aimLinkTargetTags);
}

void cTargetingDisplay::HideTargetedItem(cGameItem& item) const
{
    if (!Attributes().targetedItemPeg.IsEmpty())
        Presentation().RemovePegEffect(PEGCategory::Item, {item.GetId()}, Attributes().targetedItemPeg.GetId());
    if (item.GetAttributes().combat)
        item.ClearLinkedFX();
}

void cTargetingDisplay::ShowTargetedSwingPoint(sAimState& state) const
{
    Stop(state.swingPointEffect);
    if (const sSwingPoint* node = FindSwingPoint(targeting.GetSimulation(), state.swingPointId))
        state.swingPointEffect = SpawnAt(Attributes().targetedSwingPointEffect, Matrix23::Translation(node->position));
}

void cTargetingDisplay::UpdateAlwaysAimingEffect(const sAimState& state) const
{
    const sSwingPoint* node = FindSwingPoint(targeting.GetSimulation(), state.swingPointId);
    if (!node || state.swingPointEffect == kNoEffect)
        return;

    const auto& choices = Attributes().swingPointAimingTags;
    const auto chosen = std::ranges::find_if(choices, [&](const sSwingPointAimingTags& choice) {
        return EvaluateCondition(choice.condition, Context::Of(targeting.GetItem()));
    });
    cTagSet tags = chosen != choices.end() ? chosen->tags : cTagSet();
    if (state.pointerTarget)
        tags.Add(kPointedAtTag);
    tags.Add(Presentation().IsUsingKeyboardAndMouse() ? "keyboard"_hash : "gamepad"_hash);

    Presentation().SetEffectTransform(state.swingPointEffect, Matrix23::Translation(node->position));
    Presentation().SetEffectTags(state.swingPointEffect, tags);
}

} // namespace Sim
