#include "sim/perception/StealthKiller.h"

#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/movement/MovementNames.h"
#include "sim/perception/StealthKillTests.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/stategraph/CharacterControlValues.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Sim
{
namespace
{

/// The stick keeps the target while it points this near to it, and picks one that it points this near to.
constexpr float kKeepAngle = Math::Radians(5.0f);
constexpr float kPickAngle = Math::Radians(15.0f);
constexpr float kNever = std::numeric_limits<float>::infinity();

/// Where in the world the stick points; none while it is centred.
std::optional<float> GetStickAngle(const cGameItem& item)
{
    const sStickValue stick = item.GetControls() ? item.GetControls()->GetStick(Stick::Left) : sStickValue{};
    if (stick.level <= 0)
        return std::nullopt;
    return item.IsFacingRight() ? stick.angle : Math::kPi - stick.angle;
}

float AngleBetween(float first, float second)
{
    return std::abs(Math::WrapAngle(first - second));
}

sStealthKillCandidate MakeKillCandidate(const cGameItem& victim, const cGameItem& attacker, KillKind kind,
                                        cHashedString name)
{
    const Vect2 point = IsLeap(kind) ? GetLandingPoint(victim) : victim.GetPosition();
    const Vect2 offset = point - attacker.GetPosition();
    return {victim.GetId(), kind, name, offset.LengthSq(), offset.Angle(), point};
}

/// The first of the candidates with the lowest score, provided that it is below the limit.
template <class Score>
const sStealthKillCandidate* FindBest(const std::vector<sStealthKillCandidate>& candidates, float limit, Score score)
{
    const auto best = std::ranges::min_element(candidates, {}, score);
    return best != candidates.end() && score(*best) < limit ? &*best : nullptr;
}

} // namespace

const sStealthAttributes& cStealthKiller::GetAttributes() const
{
    return *attacker.GetAttributes().stealth;
}

cGameItem* cStealthKiller::GetVictim() const
{
    return attacker.GetSimulation().FindGameItem(killTarget.victim);
}

void cStealthKiller::UpdateKillTarget(float dt)
{
    if (!attacker.GetPhysics() || !attacker.GetStateGraph())
        return;
    if (attacker.HasStateTag(kStealthKillTag))
    {
        if (cGameItem* victim = GetVictim())
            RunKill(*victim, dt);
    }
    else if (!ValidateKillTarget())
        ChooseKillTarget();
    cycleRequest = KillCycle::None;
}

bool cStealthKiller::ValidateKillTarget()
{
    cGameItem* victim = GetVictim();
    const bool falling = attacker.GetPhysics()->GetContactKind() == ContactKind::Air &&
                         !attacker.HasStateTag(Movement::kOnSwingPointTag);
    if (!victim || falling || !CanBeStealthKilled(*victim, killTarget.kind, rules))
        return false;

    const sStealthKillKind* record = GetAttributes().FindKill(killTarget.kind, killTarget.name);
    const bool qualifies = record && attacker.GetStateGraph()->HasAnyTag(record->tags) &&
                           CheckKill(*victim, attacker, killTarget.kind, *record);
    const sStealthKillCandidate now = MakeKillCandidate(*victim, attacker, killTarget.kind, killTarget.name);
    killTarget.distanceSq = now.distanceSq;
    killTarget.angle = now.angle;

    const std::optional<float> stick = GetStickAngle(attacker);
    const bool steeredAway = stick && AngleBetween(*stick, killTarget.angle) > kKeepAngle;
    return qualifies && !steeredAway && cycleRequest == KillCycle::None;
}

void cStealthKiller::ChooseKillTarget()
{
    const ItemId oldId = killTarget.victim;
    const cGameItem* oldVictim = GetVictim();
    CollectKillCandidates();
    killTarget = ChooseKillCandidate();
    if (killTarget.victim == oldId)
        return;
    StopTargetEffects(oldVictim);
    StartTargetEffects(GetVictim());
    attacker.SendStateGraphEvent("onstealthkillvictimchanged"_hash);
}

void cStealthKiller::CollectKillCandidates()
{
    killCandidates.clear();
    if (attacker.GetSimulation().IsTimeStopped())
        return;

    const sStealthAttributes& attributes = GetAttributes();
    for (const auto& [name, record] : attributes.groundKills)
        SearchKills(KillKind::Ground, record, attacker.GetPosition(), record.maxDistance);
    for (const auto& [name, record] : attributes.areaKills)
        SearchAreaKills(KillKind::Area, record);
    SearchKills(KillKind::Drop, attributes.dropKill, attacker.GetPosition(), attributes.dropKill.distance);
    SearchKills(KillKind::Pounce, attributes.pounceKill, attacker.GetPosition(),
                std::max(attributes.pounceKill.drop, attributes.pounceKill.distance));
    if (!rules.allowTakedowns)
        return;
    SearchKills(KillKind::Takedown, attributes.takedown, attacker.GetPosition(), attributes.takedown.maxDistance);
    SearchAreaKills(KillKind::LedgeTakedown, attributes.ledgeTakedown);
}

void cStealthKiller::SearchAreaKills(KillKind kind, const sStealthKillKind& record)
{
    SearchKills(kind, record, attacker.GetTransform().TransformPoint(record.offset),
                std::max(record.size.x, record.size.y));
}

void cStealthKiller::SearchKills(KillKind kind, const sStealthKillKind& record, Vect2 centre, float radius)
{
    const cPlayerInventoryComponent* inventory = attacker.GetInventory();
    if (!attacker.GetStateGraph()->HasAnyTag(record.tags) || (inventory && !inventory->IsPurchased(record.unlock)))
        return;
    attacker.GetSimulation().GetRegistry().ForEachItemInRadius(centre, radius, [&](cGameItem* item) {
        if (CanBeStealthKilled(*item, kind, rules) && CheckKill(*item, attacker, kind, record))
            AddKillCandidate(MakeKillCandidate(*item, attacker, kind, record.name));
        return true;
    });
}

/// The first kind that reaches a victim is the one offered.
void cStealthKiller::AddKillCandidate(const sStealthKillCandidate& candidate)
{
    const auto place = std::ranges::lower_bound(killCandidates, candidate.victim, {}, &sStealthKillCandidate::victim);
    if (place == killCandidates.end() || place->victim != candidate.victim)
        killCandidates.insert(place, candidate);
}

sStealthKillCandidate cStealthKiller::ChooseKillCandidate() const
{
    if (killCandidates.empty())
        return {};
    if (const sStealthKillCandidate* preferred = FindPreferredCandidate())
        return *preferred;
    // A victim who died or is gone is not kept for want of a better one.
    const cGameItem* victim = GetVictim();
    return victim && !victim->IsDead() ? killTarget : killCandidates.front();
}

const sStealthKillCandidate* cStealthKiller::FindPreferredCandidate() const
{
    using Candidate = sStealthKillCandidate;
    if (cycleRequest != KillCycle::None)
    {
        const float side = cycleRequest == KillCycle::Right ? 1.0f : -1.0f;
        return FindBest(killCandidates, kNever, [&](const Candidate& candidate) {
            const float beyond = (candidate.point.x - killTarget.point.x) * side;
            return candidate.victim != killTarget.victim && beyond >= 0.0f ? beyond : kNever;
        });
    }
    if (const std::optional<float> stick = GetStickAngle(attacker))
        return FindBest(killCandidates, kPickAngle, [&](const Candidate& c) { return AngleBetween(c.angle, *stick); });
    return FindBest(killCandidates, kNever, [](const Candidate& candidate) { return candidate.distanceSq; });
}

} // namespace Sim
