#pragma once

#include "sim/core/Fwd.h"
#include "sim/core/ItemId.h"
#include "sim/output/EffectSpawnParams.h"
#include "sim/perception/StealthAttributes.h"

#include <cstdint>
#include <vector>

namespace Sim
{

struct sStealthKillCandidate
{
    ItemId victim = kNoItem;
    KillKind kind = KillKind::None;
    cHashedString name;
    float distanceSq = 0.0f; ///< From the attacker to `point`, as is the angle.
    float angle = 0.0f;
    Vect2 point; ///< The victim's position, or the point to land on for a leap.
};

/// Asks for the next victim to one side.
enum class KillCycle : std::int32_t
{
    None = 0,
    Left = 1,
    Right = 2,
};

/// What the attacker's costume and the level's scripts allow.
struct sStealthKillRules
{
    bool limitedByScript = false; ///< Either limit leaves only the victims that can always be killed.
    bool limitedByCostume = false;
    bool allowTakedowns = false;
};

/// The stealth component's attack: keeps one guard as the kill target, and grabs him once a kill runs.
class cStealthKiller
{
public:
    explicit cStealthKiller(cGameItem& owner) : attacker(owner) {}

    void UpdateKillTarget(float dt);
    /// Null when there is none, or when it is gone.
    cGameItem* GetVictim() const;
    const sStealthKillCandidate& GetTarget() const { return killTarget; }
    /// Lasts for one update.
    void RequestCycle(KillCycle direction) { cycleRequest = direction; }
    /// While a ground or area kill runs, takes the victim into a slot of the attacker's grapple.
    void GrabVictim(std::uint32_t slot, bool moveGrappler);
    /// The slot of the attacker's grapple that the victim is taken into when the kill takes him by itself: on touch,
    /// or as a leap lands. The kill action sets it as it starts a kill.
    void SetVictimSlot(std::uint32_t slot) { victimSlot = slot; }
    std::uint32_t GetVictimSlot() const { return victimSlot; }

    sStealthKillRules rules;

private:
    const sStealthAttributes& GetAttributes() const;

    bool ValidateKillTarget();
    void ChooseKillTarget();
    void CollectKillCandidates();
    void SearchAreaKills(KillKind kind, const sStealthKillKind& record);
    void SearchKills(KillKind kind, const sStealthKillKind& record, Vect2 centre, float radius);
    void AddKillCandidate(const sStealthKillCandidate& candidate);
    sStealthKillCandidate ChooseKillCandidate() const;
    const sStealthKillCandidate* FindPreferredCandidate() const;

    void RunKill(cGameItem& victim, float dt);
    void DriveLeapKill(cGameItem& victim, float dt);
    void ExecuteKill(cGameItem& victim, std::uint32_t slot, bool moveGrappler);
    void StartTargetEffects(const cGameItem* victim);
    void StopTargetEffects(const cGameItem* victim);

    cGameItem& attacker;
    sStealthKillCandidate killTarget;
    std::vector<sStealthKillCandidate> killCandidates; ///< One for each victim, by id.
    EffectId targetEffect = kNoEffect;
    KillCycle cycleRequest = KillCycle::None;
    std::uint32_t victimSlot = 0;
};

} // namespace Sim
