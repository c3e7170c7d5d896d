#pragma once

#include "sim/perception/StealthKiller.h"

namespace Sim
{

/// On the attacker's state while a kill runs.
inline constexpr cHashedString kStealthKillTag = "stealthkill"_hash;

constexpr bool IsLeap(KillKind kind)
{
    return kind == KillKind::Drop || kind == KillKind::Pounce;
}

/// Whether the item can be a victim of this kind of kill at all, wherever the attacker is.
bool CanBeStealthKilled(const cGameItem& victim, KillKind kind, const sStealthKillRules& rules);

/// Whether the attacker can get at a possible victim in this way now, and the record's conditions hold.
bool CheckKill(cGameItem& victim, cGameItem& attacker, KillKind kind, const sStealthKillKind& record);

/// The velocity that takes the attacker to the point in an arc at most `height` high. False when there is none.
bool FindPounceLaunch(const cGameItem& attacker, Vect2 landing, float height, Vect2& launch);

/// Where a leaping attacker comes down on the victim.
Vect2 GetLandingPoint(const cGameItem& victim);

} // namespace Sim
