#pragma once

#include "sim/core/Fwd.h"
#include "sim/scripting/KeyDeclarations.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <cstdint>
#include <vector>

namespace Sim
{

/// One placement of a symbol in an item's animation.
struct sBoneRef
{
    static constexpr std::uint8_t kAnySlot = 255;

    bool operator==(const sBoneRef&) const = default;

    cHashedString name;
    std::uint32_t skip = 0; ///< Which placement of the symbol, counted from 0.
    std::uint8_t slot = kAnySlot;
};

/// The keys of a bone's table.
inline constexpr sKeyDecl kBoneKeys[] = {{"name", KeyKind::Name}, {"skip", KeyKind::Number}, {"slot", KeyKind::Number}};

/// Reads a table of "name", "skip" and "slot".
bool ReadLua(const LuaObject& lua, sBoneRef& bone);

/// Turns some bones of an item about an anchor until the aim bone points where the item aims.
struct sAimer
{
    sBoneRef aimBone;
    sBoneRef anchorBone;
    Vect2 aimBoneAxis{};
    float time = 0.0f; ///< Seconds over which the turn blends in.
    float elapsed = 0.0f;
    std::vector<sBoneRef> bones;
};

/// Adds the aimer's turn to the item's symbol overrides.
void UpdateAimer(const sAimer& aimer, cGameItem& item);

} // namespace Sim
