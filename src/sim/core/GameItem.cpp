#include "sim/core/GameItem.h"

#include "sim/core/AttributesManager.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/ResourceHandle.h"
#include "sim/core/Simulation.h"
#include "sim/core/SpawnRecord.h"
#include "sim/output/RenderPackets.h"
#include "sim/output/SimExternalInterface.h"
#include "sim/stategraph/ItemGroupTable.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace Sim
{

cGameItemComponent::cGameItemComponent(cGameItem& owner) : ownerItem(&owner), ownerSimulation(&owner.GetSimulation()) {}

cHashedString cGameItemComponent::GetTypeId() const
{
    return cHashedString(GetTypeName());
}

cGameItem::cGameItem(cSimulation& owner, ItemId itemId, const sGameItemAttributes& type, const sSpawnRecord& record)
    : simulation(&owner), attributes(&type), id(itemId), spawnRecord(std::make_unique<sSpawnRecord>(record)),
      renderState(std::make_unique<Replay::sItemRenderState>())
{
    state.team = IsCharacter() ? Team::Enemy : Team::Props;
    state.spawnPosition = record.offset;
    state.spawnAimAngle = record.aimAngle;
}

cGameItem::~cGameItem() = default;

void cGameItem::AddComponent(ComponentKind kind, std::unique_ptr<cGameItemComponent> component)
{
    components.push_back(component.get());
    owned[static_cast<std::size_t>(kind)] = std::move(component);
}

const sPhysicsBodyDef* cGameItem::GetPhysicsAttributes() const
{
    return attributes->physics.get();
}

const sCostume* cGameItem::GetLoadout() const
{
    return cAttributesManager::Instance().FindCostume(state.costume);
}

bool cGameItem::IsCharacter() const
{
    return attributes->type == ItemType::Player || attributes->type == ItemType::AI;
}

bool cGameItem::IsProp() const
{
    return attributes->type == ItemType::Prop;
}

void cGameItem::SetControllerId(std::int32_t controllerId)
{
    state.controllerId = controllerId;
    simulation->GetRegistry().OnControllerChanged();
}

// Tells the components even when the flag does not change: scripts that disable again reset the controls.
void cGameItem::SetControlsDisabled(bool disabled)
{
    state.disabled = disabled;
    for (cGameItemComponent* component : components)
        component->OnEnabledChanged(disabled);
}

bool cGameItem::IsFrozen() const
{
    constexpr cHashedString kExempt = "notimestop"_hash;
    if (state.freezeTime > 0.0f)
        return true;
    return simulation->IsTimeStopped() && !state.tags.Contains(kExempt) && !attributes->tags.Contains(kExempt);
}

void cGameItem::AdvanceTimers(float dt)
{
    if (IsFrozen())
    {
        state.freezeTime = std::max(0.0f, state.freezeTime - dt);
        return;
    }
    if (!state.counters.IsEmpty())
        state.counters.Update(dt);
    for (sAimer& aimer : aimers)
        aimer.elapsed += dt;
}

void cGameItem::ResetComponentStates()
{
    for (cGameItemComponent* component : components)
        component->OnStateReset();
}

void cGameItem::OnDestroyed()
{
    for (cGameItemComponent* component : components)
        component->OnItemDestroyed();
    ClearLinkedFX();
    if (SimExternalInterface* external = simulation->GetExternalInterface())
        external->RemovePegOwner(id);
}

std::optional<std::uint32_t> cGameItem::FindLinkedGroup(cHashedString link) const
{
    const auto entry = spawnRecord->links.find(link);
    return entry == spawnRecord->links.end() ? std::nullopt : std::optional(entry->second);
}

cCounterSet* cGameItem::FindLinkedCounterSet(cHashedString link) const
{
    const std::optional<std::uint32_t> number = FindLinkedGroup(link);
    sCounterGroup* group = number ? simulation->GetRegistry().GetGroups().FindGroup(*number) : nullptr;
    return group ? &group->counters : nullptr;
}

void cGameItem::LinkFX(cHashedString link, const cResourceHandle& effect, const cTagSet& tags)
{
    SimExternalInterface* external = simulation->GetExternalInterface();
    const std::optional<std::uint32_t> group = FindLinkedGroup(link);
    if (!external || !group || effect.IsEmpty())
        return;

    sEffectSpawnParams params;
    params.effect = effect.GetId();
    params.attachment = Matrix23::Translation(GetPosition());
    params.tags = tags;
    params.layer = DrawLayer::Front;
    params.ownerId = id;

    std::vector<cGameItem*> targets;
    CollectLinkedGroupItems(*simulation, *group, id, targets);
    for (const cGameItem* target : targets)
    {
        const EffectId instance = external->SpawnEffect(params);
        if (instance == kNoEffect)
            continue;
        external->SetEffectPoints(instance, std::array{target->GetPosition()});
        linkedEffects.push_back(instance);
    }
}

void cGameItem::ClearLinkedFX()
{
    if (SimExternalInterface* external = simulation->GetExternalInterface())
        for (const EffectId instance : linkedEffects)
            external->StopEffect(instance, false);
    linkedEffects.clear();
}

bool cGameItem::GetValue(cHashedString key, sValue& out) const
{
    return std::ranges::any_of(components, [&](const auto* component) { return component->GetValue(key, out); });
}

bool cGameItem::SetValue(cHashedString key, const sValue& value)
{
    return std::ranges::any_of(components, [&](auto* component) { return component->SetValue(key, value); });
}

void cGameItem::AppendDebugText(cStringBuilder& text) const
{
    text.Append(attributes->name).Append(" [").AppendInt(id).Append("]\n");
    for (const cGameItemComponent* component : components)
        component->AppendDebugText(text);
}

} // namespace Sim
