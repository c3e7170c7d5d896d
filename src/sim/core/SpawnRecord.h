#pragma once

#include "sim/ai/Waypoint.h"
#include "sim/core/Fwd.h"
#include "sim/physics/MotionPath.h"
#include "sim/scripting/KeyDeclarations.h"
#include "sim/scripting/SimRegion.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <cstdint>
#include <map>
#include <vector>

class cSerializer;

namespace Sim
{

/// What a level says about one item beyond its type. The item keeps a copy, and is made from it again by a restore.
struct sSpawnRecord
{
    void Serialize(cSerializer& serializer);

    cHashedString state; ///< The state to start in; empty for the type's default.
    float aimAngle = 0.0f;
    bool placeOnGround = false;
    Vect2 offset{};
    SimRegion homeRegion;
    std::vector<AI::sWaypoint> waypoints; ///< Handed to the brain when the item joins the active ones.
    sMotionPath motionPath;
    std::vector<std::uint32_t> groups;
    std::map<cHashedString, std::uint32_t> links; ///< Link name to group.
};

inline constexpr sKeyDecl kGroupLinkKeys[] = {{"key", KeyKind::Name}, {"value", KeyKind::Number}};
/// The keys that `LoadSpawnRecord` reads from the table that holds them. The groups are whole numbers.
inline constexpr sKeyDecl kSpawnRecordKeys[] = {
    {"state", KeyKind::StateName},
    {"aimangle", KeyKind::Number},
    {"placeonground", KeyKind::Flag},
    {"offset", KeyKind::Point},
    {"homeregion", KeyKind::Region},
    {"waypoints", KeyKind::List, KeyNeed::Optional, AI::kWaypointKeys},
    {"motionpath", KeyKind::Table, KeyNeed::Optional, kSpawnMotionPathKeys},
    {"looptype", KeyKind::Number},
    {"ItemGroups", KeyKind::Any},
    {"GroupLinks", KeyKind::List, KeyNeed::Optional, kGroupLinkKeys},
};

bool LoadSpawnRecord(const LuaObject& lua, sSpawnRecord& record);

} // namespace Sim
