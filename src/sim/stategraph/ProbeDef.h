#pragma once

#include "sim/scripting/KeyDeclarations.h"
#include "sim/stategraph/Condition.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

namespace Sim
{

class cGameItem;

/// The keys that `sProbeDef::Load` reads, in the table that it is given.
inline constexpr sKeyDecl kProbeKeys[] = {
    {"offset", KeyKind::Point},       {"size", KeyKind::Point},       {"symbol", KeyKind::Name},
    {"delay", KeyKind::Number},       {"ownteam", KeyKind::Flag},     {"otherteam", KeyKind::Flag},
    {"props", KeyKind::Flag},         {"characters", KeyKind::Flag},  {"facingme", KeyKind::Flag},
    {"facingaway", KeyKind::Flag},    {"onlyhumans", KeyKind::Flag},  {"mustbefacingroot", KeyKind::Flag},
    {"ignorewalls", KeyKind::Flag},   {"rectilinear", KeyKind::Flag}, {"preferclosest", KeyKind::Flag},
    {"condition", KeyKind::Condition}};

/// A box that an item carries with it, and the filters by which it picks another item out of that box.
struct sProbeDef
{
    /// False when the table's "condition" does not load; such a probe finds nothing.
    bool Load(const LuaObject& table);

    /// The item of lowest id that passes, or the nearest with `preferClosest`; null when none does.
    cGameItem* FindItems(cGameItem& prober) const;

    Vect2 offset; ///< The centre of the box, in the space of the prober or of its `symbol`.
    Vect2 size;
    cHashedString symbol;
    float delay = 0.0f;
    bool ownTeam = false; ///< With neither of a pair set, both are admitted.
    bool otherTeam = false;
    bool props = false;
    bool characters = false;
    bool facingMe = false;
    bool facingAway = false;
    bool onlyHumans = false;
    bool mustBeFacingRoot = false; ///< The prober must face the candidate.
    bool ignoreWalls = false;
    bool rectilinear = false; ///< The box follows position and facing but does not rotate.
    bool preferClosest = false;
    ConditionHandle condition; ///< Asked of each candidate.
};

} // namespace Sim
