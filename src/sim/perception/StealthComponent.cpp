#include "sim/perception/StealthComponent.h"

#include "sim/core/Costume.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/SimEvents.h"
#include "sim/core/Simulation.h"
#include "sim/core/Value.h"
#include "sim/perception/SensoryManager.h"
#include "sim/perception/StealthGhosts.h"
#include "sim/physics/PhysicsComponent.h"
#include "util/StartupOptions.h"

#include <algorithm>

namespace Sim
{
namespace
{

constexpr cHashedString kFirstObserverEvent{0xA7FDC201};
constexpr cHashedString kNoObserverLeftEvent{0x9992C634};
constexpr cHashedString kKillKindKey{0x96A00A1F};
constexpr cHashedString kVictimDistanceKey{0x9455A099};

/// Cameras and the like take targets too, but only a character's sight counts.
bool IsStealthObserver(const cGameItem& guard)
{
    return guard.GetAttributes().tags.Contains("character"_hash);
}

bool CanStillObserve(const cGameItem* guard)
{
    return guard && !guard->IsDead() && guard->GetBrain() && guard->IsActive();
}

/// A ledge takedown has none.
cHashedString GetKillKindName(KillKind kind)
{
    switch (kind)
    {
    case KillKind::Ground:
        return "ground"_hash;
    case KillKind::Drop:
        return "drop"_hash;
    case KillKind::Pounce:
        return "pounce"_hash;
    case KillKind::Area:
        return "area"_hash;
    case KillKind::Takedown:
        return "takedown"_hash;
    case KillKind::LedgeTakedown:
    case KillKind::None:
        break;
    }
    return {};
}

} // namespace

StealthComponent::StealthComponent(cGameItem& owner)
    : cGameItemComponent(owner), killer(owner), ghosts(std::make_unique<cStealthGhosts>(owner))
{
}

StealthComponent::~StealthComponent() = default;

const sStealthAttributes& StealthComponent::GetStealthAttributes() const
{
    return *GetItem().GetAttributes().stealth;
}

void StealthComponent::Update(float dt)
{
    UpdateHiding();
    if (GetStealthAttributes().canStealthKill)
        killer.UpdateKillTarget(dt);
    PruneObservers();
}

bool StealthComponent::IsHidden() const
{
    const cGameItem& item = GetItem();
    const bool cheating = item.IsPlayerControlled() && StartupOptions().invisible;
    return GetStealthAttributes().canHide && (cheating || invisible || item.HasStateTag("hiding"_hash));
}

void StealthComponent::UpdateHiding()
{
    if (hidden == IsHidden())
        return;
    hidden = !hidden;
    GetItem().SendStateGraphEvent(hidden ? "onhiding"_hash : "onstophiding"_hash);
}

void StealthComponent::ApplyCostume()
{
    const sCostume* costume = GetItem().GetLoadout();
    guardVisionBonus = costume ? costume->guardVisionBonus : 1.0f;
    killer.rules.limitedByCostume = costume && costume->limitStealthKills;
    killer.rules.allowTakedowns = costume && costume->allowTakedowns;
}

void StealthComponent::AddObserver(const cGameItem& guard)
{
    cGameItem& item = GetItem();
    if (observers.empty())
    {
        item.SendStateGraphEvent(kFirstObserverEvent);
        GetSimulation().SendEvent(
            cGenericEvent(GetSimulation(), item.GetId(), item.GetPosition(), kFirstObserverEvent));
    }
    observers.insert(std::ranges::lower_bound(observers, guard.GetId(), {}, &sStealthObserver::id),
                     {guard.GetId(), IsStealthObserver(guard)});
}

void StealthComponent::RemoveObserver(const cGameItem& guard)
{
    const auto entry = std::ranges::find(observers, guard.GetId(), &sStealthObserver::id);
    if (entry == observers.end())
        return;
    if (IsStealthObserver(guard))
        LoseSight(*entry);
    EraseObserver(entry - observers.begin());
}

void StealthComponent::NotifySeenBy(const cGameItem& guard)
{
    const auto entry = std::ranges::find(observers, guard.GetId(), &sStealthObserver::id);
    if (entry == observers.end() || !IsStealthObserver(guard))
        return;
    // Only the first sighting of a tick is announced.
    if (ghosts->CaptureLastSeen(GetStealthAttributes().shadowColour))
    {
        if (!entry->sees)
            GetItem().SendStateGraphEvent("onseen"_hash);
        allLostSight = false;
    }
    entry->sees = true;
}

void StealthComponent::LostSightOf(ItemId guardId)
{
    const auto entry = std::ranges::find(observers, guardId, &sStealthObserver::id);
    if (entry != observers.end())
        LoseSight(*entry);
}

void StealthComponent::LoseSight(sStealthObserver& observer)
{
    if (!observer.sees)
        return;
    observer.sees = false;
    if (std::ranges::any_of(observers, &sStealthObserver::sees))
        return;
    GetItem().SendStateGraphEvent("onunseen"_hash);
    allLostSight = true;
}

void StealthComponent::PruneObservers()
{
    for (std::size_t index = 0; index < observers.size();)
    {
        if (CanStillObserve(GetSimulation().FindGameItem(observers[index].id)))
        {
            ++index;
            continue;
        }
        LoseSight(observers[index]);
        EraseObserver(index);
    }
}

void StealthComponent::EraseObserver(std::size_t index)
{
    observers.erase(observers.begin() + index);
    if (!observers.empty())
        return;
    GetItem().SendStateGraphEvent(kNoObserverLeftEvent);
    allLostSight = false;
}

void StealthComponent::NoteAlarmTriggered()
{
    if (!alarmTriggered)
        GetItem().SendStateGraphEvent("ontriggeredalarm"_hash);
    alarmTriggered = true;
}

void StealthComponent::NoteAlarmEnded()
{
    if (alarmTriggered)
        GetItem().SendStateGraphEvent("onendedalarm"_hash);
    alarmTriggered = false;
}

void StealthComponent::CreateShadow(Colour32 colour, float seconds)
{
    ghosts->CreateShadow(colour, seconds);
}

void StealthComponent::AddRenderPackets(Replay::sReplayPacket&, Replay::sGameItemReplayPacket& entry)
{
    ghosts->AddTo(entry, allLostSight);
}

bool StealthComponent::QueryBool(cHashedString key, cHashedString argument, bool& out) const
{
    if (key == kKillKindKey)
        out = argument && argument == GetKillKindName(GetKillKind());
    else if (key == "stealthkillname"_hash)
        out = argument == killer.GetTarget().name;
    else
        return false;
    return true;
}

bool StealthComponent::GetValue(cHashedString key, sValue& out) const
{
    const cSimulation& simulation = GetSimulation();
    if (key == "ishidden"_hash)
        out = sValue(IsHidden());
    else if (key == "alarmraised"_hash)
        out = sValue(simulation.GetSensoryManager() && simulation.GetSensoryManager()->IsAlarmRaised());
    else if (key == "istimestopped"_hash)
        out = sValue(simulation.IsTimeStopped());
    else if (key == "issafe"_hash)
        out = sValue(!alarmTriggered && observers.empty());
    else
        return GetVictimValue(key, out);
    return true;
}

bool StealthComponent::GetVictimValue(cHashedString key, sValue& out) const
{
    const cGameItem& item = GetItem();
    const cGameItem* victim = GetKillTarget();
    if (key == "hasstealthkillvictim"_hash)
        out = sValue(victim != nullptr);
    else if (key == "stealthkillvictimfacingme"_hash)
        out = sValue(victim && victim->GetPhysics()->IsFacingPoint(item.GetPosition()));
    else if (key == "facingstealthkillvictim"_hash)
        out = sValue(victim && item.GetPhysics()->IsFacingPoint(victim->GetPosition()));
    else if (key == kVictimDistanceKey)
        out = sValue(victim ? item.GetPosition().Distance(victim->GetPosition()) : 0.0f);
    else
        return false;
    return true;
}

bool StealthComponent::SetValue(cHashedString key, const sValue& value)
{
    if (key == "invisible"_hash)
        invisible = value.AsBool();
    else if (key == "stealthkillsdisabled"_hash)
        killer.rules.limitedByScript = value.AsBool();
    else
        return false;
    return true;
}

} // namespace Sim
