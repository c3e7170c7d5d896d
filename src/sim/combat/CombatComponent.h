#pragma once

#include "sim/combat/Aura.h"
#include "sim/combat/HitShape.h"
#include "sim/core/GameItemComponent.h"
#include "sim/core/ItemId.h"
#include "sim/core/SimTime.h"
#include "util/TagSet.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Sim
{

class cActionRegion;
class cShot;
enum class DeathCause : std::uint32_t;
struct sActionRegionDef;
struct sCombatAttributes;
struct sHitParams;

/// What a character aims at.
enum class AimMode : std::uint32_t
{
    None = 0,
    Target = 1,   ///< The brain's target.
    Interest = 2, ///< The brain's current interest.
    Focus = 3,    ///< The target, else the interest.
    NearestPlayer = 4,
    ControlValues = 5, ///< Only an angle: the aim stick's.
    Targeting = 6,
    Locked = 7,
    SwingPoint = 8,
};

struct sHealthOverTime
{
    float remainingSeconds = 0.0f;
    float remainingAmount = 0.0f;
};

/// An item's health, the hits that it gives and takes, and its aim.
class cCombatComponent final : public cGameItemComponent
{
public:
    explicit cCombatComponent(cGameItem& owner);
    ~cCombatComponent() override;

    const sCombatAttributes& GetAttributes() const;

    // Health (CombatHealth.cpp).
    float GetHealth() const { return health; }
    float GetMaxHealth() const { return maxHealth; }
    float GetHealthFraction() const { return maxHealth > 0.0f ? health / maxHealth : 0.0f; }
    /// Health running out does not set this: the state graph does, once the character has fallen.
    bool IsDead() const { return dead; }
    bool IsUnconscious() const { return unconscious; }
    bool IsInvincible() const;
    void SetDead(bool isDead);
    /// `SetDead` for a caller that raises the death event itself.
    void SetDeadWithoutEvent();
    /// Raises no event and never kills.
    void AddHealth(float amount);
    void AddHealthOverTime(sHealthOverTime change) { healthOverTime.push_back(change); }
    void SetHealthFraction(float fraction);
    void SetDrainRate(float healthPerSecond) { drainRate = healthPerSecond; }
    /// Takes effect with the next `ResetHealth`.
    void SetBonusHealth(float amount) { bonusHealth = amount; }
    void ResetHealth();
    void ResetStamina();
    void ApplyDamage(const cTagSet& hitTags, float amount, ItemId attackerId);
    void Die(ItemId killerId, DeathCause cause);
    cAura& GetAura() { return aura; }

    // Attacking (CombatComponent.cpp).
    /// Scales its damage by the costume. The region goes live as soon as the animation shows its shape.
    void AddPendingRegion(sActionRegionDef definition);
    /// The costume's factor on the damage that this item deals, and on the damage that it takes.
    float GetCostumeMultiplier(const cTagSet& hitTags) const;
    float GetCostumeDamageMultiplier(const cTagSet& hitTags) const;
    void OnHitLanded(cGameItem& victim, bool fullHit, const sHitParams& hit);
    void OnShotLanded(cGameItem& victim, const cShot& shot);
    std::uint32_t GetComboCount() const { return comboCount; }
    void SetComboCount(std::uint32_t count);
    ItemId GetLastVictimId() const { return lastVictimId; }
    ItemId GetLastFullHitVictimId() const { return lastFullHitVictimId; }
    ItemId GetBlockedById() const { return blockedById; }
    ItemId GetPreferredTargetId() const { return preferredTargetId; }
    void SetPreferredTargetId(ItemId id) { preferredTargetId = id; }
    float TimeSinceLastHitLanded() const;

    // The melee target (MeleeTarget.cpp).
    ItemId GetMeleeTargetId() const { return meleeTargetId; }
    bool IsInCombat() const { return inCombat; }
    void SetInCombat(bool engaged) { inCombat = engaged; }
    /// Null also ends the combat.
    void SetMeleeTarget(const cGameItem* target);

    // Being attacked (CombatHits.cpp).
    /// True when the region reached the item, even if the attack was blocked or dodged.
    bool TestActionRegion(cActionRegion& region);
    /// True when the attack was blocked or dodged.
    bool ReceiveAttack(const cActionRegion& region);
    bool TestShot(const cShot& shot);
    void ApplyShotHit(const cShot& shot);
    /// Remembers the attacker, then does as `ApplyHitDamage`. An empty event is not pushed.
    void ApplyHit(cHashedString event, cGameItem* attacker, const sHitParams& hit, bool attackFacesRight);
    void ApplyHitDamage(cHashedString event, cGameItem* attacker, const sHitParams& hit, bool attackFacesRight);
    /// Replaces the last hit's knockback by a flight, given as if facing right.
    void SetPendingKnockback(Vect2 velocity);
    /// Hands the last hit's knockback to the body. False when none is pending.
    bool ApplyKnockback();
    bool IsBlocking() const;
    bool AcceptsHitTags(const cTagSet& hitTags) const;
    /// The triangles that attacks are tested against, as they were at the first call of this tick.
    const cHitShape& CollectHitBoxes();
    /// The quick way out for a volley of shots: true when this tick's hit boxes are collected and all miss the box.
    bool IsKnownToBeOutside(const AABB& box, std::uint32_t tick) const
    {
        return hitBoxTick == tick && !hitBoxes.GetBounds().Intersects(box);
    }
    /// Hit tags that never hurt, and hit tags that hurt even while invincible.
    cTagSet& InvulnerableTags() { return invulnerableTags; }
    cTagSet& VulnerableTags() { return vulnerableTags; }
    /// Also the killer, once health has run out.
    ItemId GetLastAttackerId() const { return lastAttackerId; }
    ItemId GetAirborneAttackerId() const { return airborneAttackerId; }
    ItemId GetBlockedAttackerId() const { return blockedAttackerId; }
    const cTagSet& GetLastHitTags() const { return lastHitTags; }
    const sSimTime& GetLastDamageTime() const { return lastDamageTime; }
    float TimeSinceLastDamage() const;
    /// -1 while alive.
    float TimeSinceDeath() const;

    // Aiming (CombatAim.cpp).
    AimMode GetAimMode() const { return aimMode; }
    void SetAimMode(AimMode mode) { aimMode = mode; }
    /// (0, 0) when there is nothing to aim at.
    Vect2 GetAimPoint() const;
    Vect2 GetAimOrigin() const;
    Vect2 GetAimBase() const;
    float GetAimAngle() const;
    /// The elevation of the point, whichever side it is on.
    float GetAngleToPoint(Vect2 point) const;
    /// Where others aim at this item.
    Vect2 GetTargetPoint() const;
    bool HasClearAim(Vect2 point) const;
    void LockAim();
    void SetFixedAimAngle(float angle);
    void TurnLockedAim(float angle) { lockedAimAngle += angle; }
    void ResetAim();
    void SetAimFx(bool shown);

    bool QueryBool(cHashedString key, cHashedString tag, bool& out) const override;
    bool GetValue(cHashedString key, sValue& out) const override;
    bool SetValue(cHashedString key, const sValue& value) override;
    void Update(float dt) override;
    void OnStateReset() override;
    void OnStateCancel() override;
    void Revive() override;
    void Start() override;
    void RestoreState(const QuickSave::sItemSnapshot& record) override;
    const char* GetTypeName() const override { return "combat"; }

private:
    float SecondsSince(const sSimTime& time) const;
    void SpawnPendingRegions();
    void CountLandedHit(const cGameItem& victim, const sHitParams& hit);

    void SetHealth(float amount);
    /// True when that took the last of it.
    bool UpdateHealth(float dt);
    float PayHealthOverTime(float dt);
    void RegenerateStamina(float dt);
    void DieOfLostHealth();
    void OnKill();

    bool IsOpponent(const cGameItem& other) const;
    void UpdateMeleeTarget(float dt);
    const cGameItem* FindMeleeTarget() const;

    bool Blocks(const cGameItem& attacker, const sHitParams& hit) const;
    void BlockAttack(cGameItem& attacker, const sHitParams& hit);
    void TakeAttack(const cActionRegion& region, cGameItem* attacker, const sHitParams& hit);
    bool DiesOfAnyHit() const;
    void ApplyLethalHit(cHashedString event, cGameItem* attacker, sHitParams hit, bool attackFacesRight);
    void PrepareKnockback(const sHitParams& hit, bool reverseOnGround);
    void TurnToAttacker(const cGameItem& attacker, const sHitParams& hit);

    std::optional<Vect2> FindNearestPlayerPoint() const;
    Vect2 GetLocalAimTo(Vect2 point) const;
    Vect2 GetAimFxStart() const;
    void UpdateAimFx();

    bool GetAimValue(cHashedString key, sValue& out) const;
    bool GetMeleeValue(cHashedString key, sValue& out) const;

    float health = 100.0f;
    float maxHealth = 1.0f;
    float bonusHealth = 0.0f;
    float stamina = 100.0f;
    float drainRate = 0.0f;
    float invincibleTime = 0.0f;
    bool forcedInvincible = false;
    bool dead = false;
    bool unconscious = false;
    sSimTime deathTime;
    std::vector<sHealthOverTime> healthOverTime;

    std::optional<std::uint32_t> hitBoxTick;
    cHitShape hitBoxes;
    std::vector<Vect2> scratchPoints;
    cTagSet invulnerableTags;
    cTagSet vulnerableTags;

    ItemId lastAttackerId = kNoItem;
    ItemId airborneAttackerId = kNoItem;
    ItemId blockedAttackerId = kNoItem;
    sSimTime lastDamageTime;
    sSimTime lastBlockTime;
    cTagSet lastHitTags;
    float lastHitHeight = 0.0f;
    bool hitFromFront = true;
    float damageAccumulator = 0.0f;
    std::optional<Vect2> knockback; ///< As if facing right.
    std::optional<float> groundKnockback;

    std::vector<sActionRegionDef> pendingRegions;
    std::uint32_t comboCount = 0;
    ItemId preferredTargetId = kNoItem;
    ItemId lastVictimId = kNoItem;
    ItemId lastFullHitVictimId = kNoItem;
    ItemId blockedById = kNoItem;
    sSimTime lastHitLandedTime;
    bool hitLanded = false; ///< Since the state was entered, like `landedHitTags`.
    cTagSet landedHitTags;

    ItemId meleeTargetId = kNoItem;
    float meleeDropOffTimer = 0.0f;
    bool inCombat = false;

    AimMode aimMode = AimMode::None;
    float lockedAimAngle = 0.0f;
    std::optional<Vect2> lockedAimPoint;
    std::int32_t aimEffect = -1;

    cAura aura;
};

} // namespace Sim
