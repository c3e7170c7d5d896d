#include "support/sim/RecordingInterface.h"

#include <algorithm>

namespace
{

auto Matching(Sim::ItemId owner, cHashedString name, cHashedString tag = {})
{
    return [=](const RecordingInterface::sEffect& effect) {
        return effect.alive && (owner == Sim::kNoItem || effect.params.ownerId == owner) &&
               (!name || effect.params.effect == name) && (!tag || effect.params.tags.Contains(tag));
    };
}

} // namespace

int RecordingInterface::CountSpawned(cHashedString name) const
{
    return int(std::ranges::count_if(effects, [&](const sEffect& effect) { return effect.params.effect == name; }));
}

void RecordingInterface::StartLevel()
{
    StopMatchingEffects(Sim::kNoItem, {}, {}, true);
    pegEffects.clear();
}

Sim::EffectId RecordingInterface::SpawnEffect(const Sim::sEffectSpawnParams& params)
{
    effects.push_back({params});
    return Sim::EffectId(effects.size() - 1);
}

void RecordingInterface::StopEffect(Sim::EffectId id, bool immediate)
{
    if (!IsEffectAlive(id))
        return;
    effects[id].alive = false;
    effects[id].stoppedAtOnce = immediate;
}

void RecordingInterface::StopMatchingEffects(Sim::ItemId owner, cHashedString effect, cHashedString tag, bool immediate)
{
    for (Sim::EffectId id = 0; id < std::ssize(effects); ++id)
        if (Matching(owner, effect, tag)(effects[id]))
            StopEffect(id, immediate);
}

bool RecordingInterface::IsEffectAlive(Sim::EffectId id) const
{
    return id >= 0 && id < std::ssize(effects) && effects[id].alive;
}

Sim::EffectId RecordingInterface::FindMatchingEffect(Sim::ItemId owner, cHashedString effect) const
{
    const auto found = std::ranges::find_if(effects, Matching(owner, effect));
    return found == effects.end() ? Sim::kNoEffect : Sim::EffectId(found - effects.begin());
}

std::uint32_t RecordingInterface::CountMatchingEffects(Sim::ItemId owner, cHashedString effect) const
{
    return std::uint32_t(std::ranges::count_if(effects, Matching(owner, effect)));
}

void RecordingInterface::SetEffectPoints(Sim::EffectId id, std::span<const Vect2> points)
{
    if (IsEffectAlive(id))
        effects[id].points.assign(points.begin(), points.end());
}

void RecordingInterface::SetEffectTags(Sim::EffectId id, const cTagSet& tags)
{
    if (IsEffectAlive(id))
        effects[id].params.tags = tags;
}

void RecordingInterface::SetEffectTransform(Sim::EffectId id, const Matrix23& transform)
{
    if (IsEffectAlive(id))
        effects[id].params.attachment = transform;
}

void RecordingInterface::AddPegEffect(PEGCategory category, const PEGEffectRequest& request, cHashedString effect)
{
    pegEffects.push_back({category, request, effect});
}

void RecordingInterface::RemovePegEffect(PEGCategory category, const PEGEffectRequest& request, cHashedString effect)
{
    std::erase_if(pegEffects, [&](const sPegEffect& peg) {
        return peg.category == category && peg.request.ownerId == request.ownerId && peg.effect == effect;
    });
}

void RecordingInterface::RemovePegOwner(Sim::ItemId owner)
{
    std::erase_if(pegEffects, [&](const sPegEffect& peg) {
        return peg.category == PEGCategory::Item && peg.request.ownerId == owner;
    });
}

void RecordingInterface::HandleExternalEvent(const Sim::cSimExternalEvent& event)
{
    events.push_back(event.Clone());
}

void RecordingInterface::SetFog(bool enabled, float desaturation)
{
    fogEnabled = enabled;
    fogDesaturation = desaturation;
}
