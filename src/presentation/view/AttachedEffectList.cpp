#include "presentation/view/AttachedEffectList.h"

#include "fx/FXManager.h"
#include "presentation/view/EffectFollowing.h"
#include "presentation/view/EffectPackets.h"
#include "presentation/view/LayerTransform.h"
#include "sim/core/GameItem.h"
#include "sim/core/LevelData.h"
#include "sim/core/LevelScenery.h"
#include "sim/core/Simulation.h"
#include "sim/game/FogOfWarComponent.h"
#include "sim/output/ReplayPacket.h"
#include "sim/physics/GeoQuery.h"

#include <algorithm>
#include <utility>

namespace
{

bool IsEndless(const FX::FXInstance& instance)
{
    const FX::FXObjectData* definition = instance.FindDefinition();
    return definition && definition->endless;
}

bool Matches(const sAttachedEffect& candidate, Sim::ItemId owner, cHashedString effect, cHashedString key = {})
{
    if ((owner != Sim::kNoItem && candidate.request.ownerId != owner) || (key && !candidate.request.tags.Contains(key)))
        return false;
    const FX::FXObjectData* definition = effect ? candidate.instance.FindDefinition() : nullptr;
    return !definition || definition->nameHash == effect;
}

void ReplaceTag(cTagSet& tags, cHashedString from, cHashedString to)
{
    tags.RemoveAll(from);
    tags.Add(to);
}

bool IsHiddenByFog(const Sim::cGameItem* item)
{
    return item && item->GetFogOfWar() && item->GetFogOfWar()->IsHidden();
}

bool IsOffScreen(const sAttachedEffect& effect, const Replay::sReplayPacket& frame)
{
    Rendering::sLayerTransform space;
    if (effect.request.layer == Sim::DrawLayer::Level)
        if (const Sim::sLevelLayer* layer = frame.level->scenery->FindLayer(effect.request.depth))
            space =
                Rendering::LayerTransform(*layer, frame.level->GetWorldSize(), frame.cameraRect, 1.0f).value_or(space);
    return effect.instance.IsOffScreen(space.offset, space.scale.x, frame.cameraRect.Bounds());
}

} // namespace

Sim::EffectId cAttachedEffectList::Add(const Sim::sEffectSpawnParams& request, std::uint32_t enableMask)
{
    if (request.layer > Sim::DrawLayer::Level || !FX::FXManager::Exists())
        return Sim::kNoEffect;
    const FX::sTransformBlock block{Matrix4::From2D(Matrix23::Multiply(request.local, request.attachment)),
                                    request.seed != 0 ? request.seed : cRandom::kDefaultSeed, request.deltaOffset,
                                    request.flags};
    sAttachedEffect effect{FX::FXManager::Instance().CreateInstance(request.effect, block), request};
    if ((enableMask & (IsEndless(effect.instance) ? kEndlessEffects : kFiniteEffects)) == 0)
        return Sim::kNoEffect;

    effect.request.tags.Add(inputTag);
    effect.instance.data.tags = effect.request.tags;
    const auto place = std::ranges::upper_bound(effects, effect.GetId(), {}, &sAttachedEffect::GetId);
    return effects.insert(place, std::move(effect))->GetId();
}

void cAttachedEffectList::Stop(Sim::EffectId id, bool immediate)
{
    sAttachedEffect* effect = FindMutable(id);
    if (effect && immediate)
        effects.erase(effects.begin() + (effect - effects.data()));
    else if (effect)
        effect->instance.Stop();
}

void cAttachedEffectList::StopMatching(Sim::ItemId owner, cHashedString effect, cHashedString key, bool immediate)
{
    const auto matches = [&](const sAttachedEffect& candidate) { return Matches(candidate, owner, effect, key); };
    if (immediate)
        std::erase_if(effects, matches);
    for (sAttachedEffect& candidate : effects)
        if (matches(candidate))
            candidate.instance.Stop();
}

const sAttachedEffect* cAttachedEffectList::FindMatching(Sim::ItemId owner, cHashedString effect) const
{
    const auto found = std::ranges::find_if(
        effects, [&](const sAttachedEffect& candidate) { return Matches(candidate, owner, effect); });
    return found != effects.end() ? &*found : nullptr;
}

std::uint32_t cAttachedEffectList::CountMatching(Sim::ItemId owner, cHashedString effect) const
{
    return static_cast<std::uint32_t>(std::ranges::count_if(
        effects, [&](const sAttachedEffect& candidate) { return Matches(candidate, owner, effect); }));
}

const sAttachedEffect* cAttachedEffectList::Find(Sim::EffectId id) const
{
    const auto found = std::ranges::lower_bound(effects, id, {}, &sAttachedEffect::GetId);
    return found != effects.end() && found->GetId() == id ? &*found : nullptr;
}

void cAttachedEffectList::SetPoints(Sim::EffectId id, std::span<const Vect2> points)
{
    if (sAttachedEffect* effect = FindMutable(id))
        effect->instance.data.points.assign(points.begin(), points.end());
}

void cAttachedEffectList::SetTags(Sim::EffectId id, const cTagSet& tags)
{
    if (sAttachedEffect* effect = FindMutable(id))
        effect->instance.data.tags = tags;
}

void cAttachedEffectList::SetTransform(Sim::EffectId id, const Matrix23& transform)
{
    if (sAttachedEffect* effect = FindMutable(id))
        effect->instance.transform = Matrix4::From2D(transform);
}

void cAttachedEffectList::SetInputDevice(bool keyboard)
{
    const cHashedString previous = std::exchange(inputTag, keyboard ? kKeyboardTag : kControllerTag);
    if (previous == inputTag)
        return;
    for (sAttachedEffect& effect : effects)
        if (effect.request.tags.Contains(previous))
        {
            ReplaceTag(effect.request.tags, previous, inputTag);
            ReplaceTag(effect.instance.data.tags, previous, inputTag);
        }
}

void cAttachedEffectList::Update(float dt)
{
    if (effects.empty())
        return;
    Physics::sGeoQuery walls;
    walls.CollectAll(simulation, true, true);

    auto kept = effects.begin();
    for (sAttachedEffect& effect : effects)
        if (UpdateEffect(effect, dt, walls) && &*kept++ != &effect)
            *(kept - 1) = std::move(effect);
    effects.erase(kept, effects.end());
}

bool cAttachedEffectList::UpdateEffect(sAttachedEffect& effect, float dt, const Physics::sGeoQuery& walls) const
{
    Sim::sEffectSpawnParams& request = effect.request;
    const Sim::cGameItem* owner = simulation.FindGameItem(request.ownerId);
    const bool frozen = owner && owner->IsFrozen();
    if (!frozen)
        effect.instance.age += effect.HasFlag(Sim::kEffectMatchSimRate) ? dt * simulation.GetTimeScale() : dt;

    effect.visible = request.visibleInFog || !IsHiddenByFog(owner);
    if (owner && effect.visible && request.follow && !frozen && owner->IsActive())
        FollowOwner(effect, *owner, walls);

    const bool lostOwner = !owner && std::exchange(request.ownerId, Sim::kNoItem) != Sim::kNoItem;
    if (lostOwner && IsEndless(effect.instance) && !effect.instance.IsStopped())
        return false;
    return effect.instance.IsActive();
}

void cAttachedEffectList::FillPacket(Replay::sReplayPacket& frame) const
{
    for (const sAttachedEffect& effect : effects)
        if (effect.visible && !IsOffScreen(effect, frame))
            Replay::AddFXPacket(frame, effect.instance, effect.request);
}
