#include "fx/peg/PEGInstanceLists.h"

#include "sim/core/ValStore.h"

#include <algorithm>

namespace
{

auto OwnerRun(std::vector<PEGEffectInstance>& list, std::int32_t ownerId)
{
    return std::ranges::equal_range(list, static_cast<std::uint32_t>(ownerId), {}, &PEGEffectInstance::ownerId);
}

/// An effect with a position plays as far as its item is from there.
float AgeFromDistance(const PEGEffectInstance& instance, const PEGEffectDefinition& definition, Vect2 itemPosition)
{
    const float distance = itemPosition.Distance(instance.GetParameter(PEGParameter::kPosition).AsVect2());
    const float maxDistance = instance.GetParameter(PEGParameter::kMaxDistance).AsFloat();
    const float ratio = distance > 0.0f ? std::clamp(distance / maxDistance, 0.0f, 1.0f) : 0.0f;
    return definition.duration > 0.0f ? ratio * definition.duration : ratio;
}

float AgeFromValue(const cValStore& values, cHashedString name)
{
    sValue value;
    values.GetValue(name, value);
    return value.AsFloat();
}

} // namespace

void PEGInstanceLists::Create(PEGCategory category, const PEGEffectRequest& request, cHashedString definitionId)
{
    const PEGEffectInstance instance{
        .ownerId = static_cast<std::uint32_t>(request.ownerId), .definitionId = definitionId, .tags = request.tags};
    if (instance.FindDefinition())
        ListOf(category).insert(OwnerRun(ListOf(category), request.ownerId).begin(), instance);
}

void PEGInstanceLists::SetParameter(PEGCategory category, const PEGEffectRequest& request, cHashedString name,
                                    const sValue& value)
{
    if (const auto run = OwnerRun(ListOf(category), request.ownerId); !run.empty())
        run.front().SetParameter(name, value);
}

void PEGInstanceLists::Stop(PEGCategory category, const PEGEffectRequest& request, cHashedString definitionId)
{
    const auto stopped = std::ranges::remove_if(OwnerRun(ListOf(category), request.ownerId), [&](const auto& instance) {
        return instance.definitionId == definitionId &&
               (request.tags.empty() || instance.tags.ContainsAny(request.tags));
    });
    ListOf(category).erase(stopped.begin(), stopped.end());
}

void PEGInstanceLists::RemoveOwner(std::int32_t ownerId)
{
    for (std::vector<PEGEffectInstance>& list : state.lists)
    {
        const auto run = OwnerRun(list, ownerId);
        list.erase(run.begin(), run.end());
    }
}

void PEGInstanceLists::Clear()
{
    for (std::vector<PEGEffectInstance>& list : state.lists)
        list.clear();
}

void PEGInstanceLists::Update(float dt)
{
    state.proximityA = state.proximityB = 0.0f;
    for (std::vector<PEGEffectInstance>& list : state.lists)
    {
        const bool ownedByItem = &list == &ListOf(PEGCategory::Item);
        for (auto instance = list.begin(); instance != list.end();)
            instance = UpdateInstance(*instance, ownedByItem, dt) ? std::next(instance) : list.erase(instance);
    }
}

std::vector<PEGEffectInstance>& PEGInstanceLists::ListOf(PEGCategory category)
{
    return state.lists[static_cast<std::size_t>(category)];
}

bool PEGInstanceLists::UpdateInstance(PEGEffectInstance& instance, bool ownedByItem, float dt)
{
    const PEGEffectDefinition* definition = instance.FindDefinition();
    if (!definition)
        return false;

    const std::optional<sItem> item = FindItemOf(instance, ownedByItem);
    if (item && instance.FindParameter(PEGParameter::kPosition))
        instance.age = AgeFromDistance(instance, *definition, item->position);
    else if (definition->timeValue == PEGEffectDefinition::kNoTimeValue)
        instance.age += item && item->frozen ? 0.0f : dt;
    else if (item && item->values && ownedByItem)
        instance.age = AgeFromValue(*item->values, definition->timeValue);

    const float time = definition->Normalise(instance.age);
    if (!(time <= 1.0f) && definition->duration != 0.0f)
        return false;

    for (const PEGEmitter& emitter : definition->emitters)
        if (item && emitter.kind == PEGEmitterKind::Proximity)
            MeasureProximity(emitter, time, *item);
    return true;
}

std::optional<PEGInstanceLists::sItem> PEGInstanceLists::FindItemOf(const PEGEffectInstance& instance,
                                                                    bool ownedByItem) const
{
    const sValue id = ownedByItem ? sValue(instance.ownerId) : instance.GetParameter(PEGParameter::kItem);
    return id.Is(ValueType::Unsigned) ? findItem(static_cast<Sim::ItemId>(id.AsUnsigned())) : std::nullopt;
}

void PEGInstanceLists::MeasureProximity(const PEGEmitter& emitter, float time, const sItem& item)
{
    state.proximityPosition = item.position;
    float sample = 0.0f;
    if (!emitter.Sample(PEGCurve::kProximityA, time, sample) || !(sample > state.proximityA))
        return;
    state.proximityA = sample;
    if (emitter.Sample(PEGCurve::kProximityB, time, sample))
        state.proximityB = std::max(state.proximityB, sample);
}
