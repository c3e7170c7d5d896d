#pragma once

#include "sim/scripting/KeyShapes.h"
#include "util/Curve.h"
#include "util/HashedString.h"
#include "util/Vect2.h"
#include "util/Vect3.h"

#include <cstdint>
#include <span>
#include <vector>

class LuaObject;
class cSerializer;

namespace Sim
{

enum class LoopType : std::int32_t
{
    Once = 1,
    BackAndForth = 2,
    Loop = 3,
    Hold = 4
};

struct sMotionPathEvent
{
    float time = 0.0f;
    cHashedString name;
};

/// Timed keys that move an item, turn its aim and raise events on it.
struct sMotionPath
{
    bool IsEmpty() const { return aim.IsEmpty() && position.IsEmpty() && events.empty(); }
    /// Everything but the loop type.
    void Serialize(cSerializer& serializer);

    float startDelay = 0.0f;
    float endDelay = 0.0f;
    float duration = 0.0f; ///< Of one pass; 0 or less stops the timeline.
    FloatCurve aim;
    Curve<Vect3> position; ///< z is carried and ignored.
    std::vector<sMotionPathEvent> events;
    bool hasLocalTimeline = false;
    cHashedString groupTimeline; ///< The group timer that gives the time, if any.

    // Left by the last evaluation, and so shared by all followers of this path.
    bool aimOutside = false;
    bool positionOutside = false;
    cHashedString lastEvent;

    LoopType loopType = LoopType::Once;
};

/// The keys of a "motionpath" table. Its position keys hold points, its events' keys names.
inline constexpr sKeyDecl kMotionPathPositionKeys[] = {{"time", KeyKind::Number}, {"val", KeyKind::Point}};
inline constexpr sKeyDecl kMotionPathEventKeys[] = {{"time", KeyKind::Number}, {"val", KeyKind::Name}};
inline constexpr sKeyDecl kMotionPathKeys[] = {
    {"startdelay", KeyKind::Number},
    {"enddelay", KeyKind::Number},
    {"duration", KeyKind::Number},
    {"aim", KeyKind::List, KeyNeed::Optional, kEnvelopeKeys},
    {"position", KeyKind::List, KeyNeed::Optional, kMotionPathPositionKeys},
    {"events", KeyKind::List, KeyNeed::Optional, kMotionPathEventKeys},
    {"haslocaltimeline", KeyKind::Flag},
    {"grouptimeline", KeyKind::Name},
};
/// The same as an item's spawn record holds it, which gives its loop type inside it.
inline constexpr sKeyDecl kLoopTypeKeys[] = {{"looptype", KeyKind::Number}};
inline constexpr auto kSpawnMotionPathKeys = JoinKeys(kMotionPathKeys, kLoopTypeKeys);

/// Reads a "motionpath" table but for its loop type, which the table's reader reads where it stands.
void ReadMotionPath(const LuaObject& table, sMotionPath& path);

/// Samples both curves and notes whether the time lay outside their keys. An empty curve leaves its output alone.
void EvaluateMotionPath(sMotionPath& path, float time, float& aim, Vect2& position);

/// The first event within `dt` of the time, or no name. Until the first event's time has come, that one is found.
cHashedString FindMotionPathEvent(std::span<const sMotionPathEvent> events, float time, float dt);

} // namespace Sim
