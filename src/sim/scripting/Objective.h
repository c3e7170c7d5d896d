#pragma once

#include "sim/core/ItemId.h"
#include "sim/scripting/SimRegion.h"
#include "util/HashedString.h"
#include "util/LocString.h"
#include "util/Vect2.h"

#include <cstdint>
#include <string>

class cSerializer;

namespace Sim
{

/// The set of statistics that progress counts towards, unless a script names another.
inline constexpr cHashedString kStatsSet = "stats"_hash;

enum class ObjectiveState : std::int32_t
{
    Open = 0,
    Complete = 1,
    Failed = 2,
};

/// A goal of the level. An optional one is a seal.
struct sObjective
{
    bool IsOpen() const { return state == ObjectiveState::Open; }
    bool IsShown() const { return IsOpen() && active && visible; }
    /// Everything but `interval` and `notifyOnCompletion`.
    void Serialize(cSerializer& serializer);

    cHashedString name;
    LocString description;
    std::string icon; ///< A texture's path.
    ObjectiveState state = ObjectiveState::Open;
    bool optional = false;
    bool active = false;
    bool visible = false;
    std::int32_t score = 0;
    cHashedString trackingStat; ///< The statistic that its completion advances.
    std::uint32_t interval = 1; ///< Only every so many steps of the counter are announced.
    std::int32_t count = 0;     ///< The counter's goal; 0 or less for no counter.
    std::int32_t progress = 0;
    cHashedString subObjective; ///< Announced together with this one.
    bool notifyOnCompletion = false;
};

/// A picture on the map that points at an objective.
struct sObjectiveMarker
{
    void Serialize(cSerializer& serializer);

    cHashedString id;
    cHashedString objective;
    std::string image;
    Vect2 position;
    Vect2 size;
    bool visible = true;
    ItemId item = kNoItem; ///< The item that it follows.
};

/// An area that the map highlights for an objective.
struct sObjectiveRegion
{
    void Serialize(cSerializer& serializer);

    cHashedString objective;
    SimRegion region;
    ItemId item = kNoItem; ///< The item that it follows, if it is a circle.
};

} // namespace Sim
