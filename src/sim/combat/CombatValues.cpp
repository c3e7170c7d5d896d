#include "sim/combat/CombatAttributes.h"
#include "sim/combat/CombatComponent.h"
#include "sim/combat/CombatQueries.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"

#include <optional>

namespace Sim
{
using namespace Combat;

namespace
{

constexpr cHashedString kAlwaysFalse{0x21052B7D};
constexpr cHashedString kHasClearAim{0xC855DE03};
constexpr cHashedString kLandedHitHasTag{0x7305AF55};
constexpr cHashedString kMeleeTargetHasTag{0x03A65677};
constexpr cHashedString kLastVictimHasTag{0x8481D0C5};
constexpr cHashedString kBlockedAttackerHasTag{0xB8F8B35D};

/// A count from a script is as good as a float.
std::optional<float> AsNumber(const sValue& value)
{
    switch (value.type)
    {
    case ValueType::Float:
        return value.AsFloat();
    case ValueType::Integer:
        return static_cast<float>(value.AsInteger());
    case ValueType::Unsigned:
        return static_cast<float>(value.AsUnsigned());
    default:
        return std::nullopt;
    }
}

} // namespace

bool cCombatComponent::QueryBool(cHashedString key, cHashedString tag, bool& out) const
{
    const auto typeHasTag = [&](ItemId id) { return HasTypeTag(GetSimulation().FindGameItem(id), tag); };
    switch (key.value)
    {
    case ("lasthit"_hash).value:
        out = lastHitTags.Contains(tag);
        return true;
    case kLandedHitHasTag.value:
        out = landedHitTags.Contains(tag);
        return true;
    case kMeleeTargetHasTag.value:
        out = typeHasTag(meleeTargetId);
        return true;
    case kLastVictimHasTag.value:
        out = typeHasTag(lastVictimId);
        return true;
    case kBlockedAttackerHasTag.value:
        out = typeHasTag(blockedAttackerId);
        return true;
    default:
        return false;
    }
}

bool cCombatComponent::GetValue(cHashedString key, sValue& out) const
{
    switch (key.value)
    {
    case ("healthpercent"_hash).value:
        return Answer(out, GetHealthFraction());
    case ("stamina"_hash).value:
        return Answer(out, stamina);
    case ("invincibletime"_hash).value:
        return Answer(out, invincibleTime);
    case ("invincible"_hash).value:
        return Answer(out, IsInvincible());
    case ("canbeaimtagged"_hash).value:
        return Answer(out, GetAttributes().canBeAimTagged);
    case ("isunconscious"_hash).value:
        return Answer(out, unconscious);
    case ("shoulddie"_hash).value:
        return Answer(out, health <= 0.0f);
    case kAlwaysFalse.value:
        return Answer(out, false);
    case ("hashitother"_hash).value:
        return Answer(out, hitLanded);
    case ("washitfromfront"_hash).value:
        return Answer(out, hitFromFront);
    case ("lasthitheight"_hash).value:
        return Answer(out, lastHitHeight);
    case ("timesinceattacked"_hash).value:
        return Answer(out, TimeSinceLastDamage());
    case ("timesincelastblock"_hash).value:
        return Answer(out, SecondsSince(lastBlockTime));
    case ("hasknockback"_hash).value:
        return Answer(out, knockback || groundKnockback);
    case ("damageaccumulator"_hash).value:
        return Answer(out, damageAccumulator);
    default:
        return GetMeleeValue(key, out) || GetAimValue(key, out);
    }
}

bool cCombatComponent::GetMeleeValue(cHashedString key, sValue& out) const
{
    const cGameItem& self = GetItem();
    const cGameItem* target = meleeTargetId == kNoItem ? nullptr : GetSimulation().FindGameItem(meleeTargetId);
    switch (key.value)
    {
    case ("incombat"_hash).value:
        return Answer(out, inCombat);
    case ("distancetomeleetarget"_hash).value:
        return !target || Answer(out, self.GetPosition().Distance(target->GetPosition()));
    case ("facingmeleetarget"_hash).value:
        return Answer(out, target && self.IsFacing(target->GetPosition()));
    case ("meleetargetfacingme"_hash).value:
        return Answer(out, target && target->IsFacing(self.GetPosition()));
    default:
        return false;
    }
}

bool cCombatComponent::GetAimValue(cHashedString key, sValue& out) const
{
    const cGameItem& self = GetItem();
    switch (key.value)
    {
    case ("aimangle"_hash).value:
        return Answer(out, self.GetPhysics() ? self.GetPhysics()->ToFacingAngle(GetAimAngle()) : GetAimAngle());
    case ("aimtargetisinrange"_hash).value: {
        const float range = GetAttributes().rangedDistance;
        return Answer(out, range * range > GetAimOrigin().DistanceSq(GetAimPoint()));
    }
    case ("distancetoaimtarget"_hash).value:
        return Answer(out, self.GetPosition().Distance(GetAimPoint()));
    case kHasClearAim.value:
        return Answer(out, HasClearAim(GetAimPoint()));
    case ("angletoclosestplayer"_hash).value: {
        const std::optional<Vect2> player = FindNearestPlayerPoint();
        return Answer(out, player ? GetLocalAimTo(*player).Angle() : 0.0f);
    }
    default:
        return false;
    }
}

bool cCombatComponent::SetValue(cHashedString key, const sValue& value)
{
    // The three switches that a value of another type turns off still refuse that value.
    switch (key.value)
    {
    case ("aimfx"_hash).value:
        SetAimFx(value.AsBool());
        return value.Is(ValueType::Bool);
    case ("isunconscious"_hash).value:
        unconscious = value.AsBool();
        return value.Is(ValueType::Bool);
    case ("isdead"_hash).value:
        SetDead(value.AsBool());
        return value.Is(ValueType::Bool);
    default:
        break;
    }

    if (key == "forceinvincible"_hash && value.Is(ValueType::Bool))
        forcedInvincible = value.AsBool();
    else if (key == "invincibletime"_hash && value.Is(ValueType::Float))
        invincibleTime = value.AsFloat();
    else if (key == "damageaccumulator"_hash && AsNumber(value))
        damageAccumulator = *AsNumber(value);
    else if (key == "healthpercent"_hash && value.Is(ValueType::Float))
        SetHealthFraction(value.AsFloat());
    else
        return false;
    return true;
}

} // namespace Sim
