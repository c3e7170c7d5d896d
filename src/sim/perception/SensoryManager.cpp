#include "sim/perception/SensoryManager.h"

#include "sim/ai/Brain.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/core/Snapshot.h"
#include "sim/core/Value.h"
#include "sim/perception/Broadcast.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Sim
{
namespace
{

constexpr cHashedString kCooldownTimerKey{0x8362CBB0};
constexpr float kExpired = -1.0f;

bool Matches(const sInterestSource& source, ItemId itemId, cHashedString sense, cHashedString type)
{
    return (itemId == kNoItem || source.sourceItemId == itemId) && (!sense || source.sense == sense) &&
           (!type || source.type == type);
}

void Age(sInterestSource& source, float dt)
{
    source.intervalTimer -= dt;
    if (source.ttl <= 0.0f)
        return;
    source.ttl -= dt;
    if (source.ttl == 0.0f)
        source.ttl = kExpired;
}

/// A noise that stays put outlives whatever made it.
bool IsOver(const sInterestSource& source, const cGameItem* item)
{
    const bool needsItem = source.sourceItemId != kNoItem && (source.followOwner || source.sense == kSenseSight);
    return source.state == InterestSourceState::Removed || source.ttl < 0.0f || (needsItem && !item);
}

/// A symbol that pokes through a wall must not carry the stimulus to the other side.
Vect2 GetFollowedPosition(const sInterestSource& source, const cGameItem& item)
{
    Matrix23 symbol;
    if (!source.symbol || !item.GetStateGraph() ||
        !item.GetStateGraph()->GetSymbolTransform(source.symbol, 0, sBoneRef::kAnySlot, symbol))
        return item.GetPosition() + item.GetTransform().TransformVector(source.offset);

    const Vect2 point = symbol.TransformPoint(source.offset);
    Physics::sSegmentHit hit;
    return item.GetSimulation().GetPhysicsWorld()->SegmentCast(item.GetPosition(), point, hit) ? hit.point : point;
}

} // namespace

cSensoryManager::cSensoryManager(cSimulation& simulation) : cSimComponent(simulation), sharing(simulation) {}

cSensoryManager::~cSensoryManager() = default;

void cSensoryManager::Update(float dt)
{
    UpdateSources(dt);
    sharing.ProcessShareBatches();
    RecountAlertGroups();
    if (!GetSimulation().IsTimeStopped())
        UpdateAlarm(dt);
}

void cSensoryManager::UpdateSources(float dt)
{
    for (auto source = sources.begin(); source != sources.end();)
    {
        Age(*source, dt);
        const cGameItem* item = GetSimulation().FindGameItem(source->sourceItemId);
        if (IsOver(*source, item))
        {
            source = sources.erase(source);
            continue;
        }
        if (source->intervalTimer < 0.0f)
        {
            if (source->followOwner && item && item->GetPhysics())
                source->position = GetFollowedPosition(*source, *item);
            BroadcastInterestSource(GetSimulation(), *source);
            source->intervalTimer = source->updateInterval;
        }
        ++source;
    }
}

std::uint32_t cSensoryManager::AddInterestSource(sInterestSource source)
{
    source.id = nextSourceId++;
    return sources.emplace_back(std::move(source)).id;
}

sInterestSource* cSensoryManager::FindInterestSource(std::uint32_t id)
{
    const auto source = std::ranges::find(sources, id, &sInterestSource::id);
    return source == sources.end() ? nullptr : &*source;
}

void cSensoryManager::RemoveInterestSource(std::uint32_t id)
{
    if (sInterestSource* source = FindInterestSource(id))
        source->state = InterestSourceState::Removed;
}

void cSensoryManager::ExpireInterestSources(ItemId itemId, cHashedString sense, cHashedString type)
{
    for (sInterestSource& source : sources)
        if (Matches(source, itemId, sense, type))
            source.ttl = kExpired;
}

bool cSensoryManager::HasInterestSourceNear(ItemId itemId, float distance, cHashedString sense,
                                            cHashedString type) const
{
    const cGameItem* item = GetSimulation().FindGameItem(itemId);
    if (!item || !item->GetPhysics())
        return false;
    return std::ranges::any_of(sources, [&](const sInterestSource& source) {
        return Matches(source, itemId, sense, type) &&
               (source.followOwner || source.position.DistanceSq(item->GetPosition()) < distance * distance);
    });
}

std::int32_t cSensoryManager::GetAlertGroupCount(std::uint32_t group)
{
    const auto [entry, isNew] = alertGroups.try_emplace(group);
    if (isNew)
        entry->second = CountAlertGroup(group);
    return entry->second;
}

std::int32_t cSensoryManager::CountAlertGroup(std::uint32_t group) const
{
    std::vector<cGameItem*> members;
    CollectLinkedGroupItems(GetSimulation(), group, kNoItem, members);
    return std::int32_t(std::ranges::count_if(members, [](const cGameItem* item) {
        return item->IsCharacter() && item->State().team == Team::Enemy && !item->IsDead() &&
               !item->HasStateTag("dead"_hash);
    }));
}

void cSensoryManager::RecountAlertGroups()
{
    for (auto& [group, count] : alertGroups)
        count = CountAlertGroup(group);
    std::erase_if(alertGroups, [](const auto& entry) { return entry.second == 0; });
}

void cSensoryManager::ShareTarget(cGameItem& caller, float range, std::int32_t maxCount, bool includeSpawners)
{
    sharing.ShareTarget(caller, range, maxCount, includeSpawners);
}

void cSensoryManager::FastShareTarget(cGameItem& caller, float range)
{
    const cGameItem* target = caller.GetBrain() ? caller.GetBrain()->GetTarget() : nullptr;
    if (!target)
        return;
    for (const cGameItem* ally : FindAlliesNear(caller, caller.GetPosition(), range))
        if (ally->GetBrain()->IsTargetLost())
            ally->GetBrain()->AcquireTarget(target->GetId());
}

bool cSensoryManager::GetValue(cHashedString key, sValue& out) const
{
    if (key == "alarmraised"_hash)
        out = sValue(IsAlarmRaised());
    else if (key == "alarmraisedcount"_hash)
        out = sValue(float(raiseCount));
    else if (key == kCooldownTimerKey)
        out = sValue(cooldownTimer);
    else
        return false;
    return true;
}

bool cSensoryManager::SetValue(cHashedString key, const sValue& value)
{
    if (key != "alarmcooldowntime"_hash)
        return false;
    cooldownDuration = value.AsFloat();
    return true;
}

void cSensoryManager::AppendDebugText(cStringBuilder& text) const
{
    text.AppendInt(int(sources.size())).Append(" interest sources\n");
}

void cSensoryManager::OnDefinitionsReloaded()
{
    for (sInterestSource& source : sources)
        if (source.condition)
            source.ttl = kExpired;
}

void cSensoryManager::SaveState(QuickSave::sSnapshot& snapshot) const
{
    snapshot.alarmCooldown = cooldownDuration;
}

void cSensoryManager::RestoreState(const QuickSave::sSnapshot& snapshot)
{
    cooldownDuration = snapshot.alarmCooldown;
}

} // namespace Sim
