#pragma once

#include "sim/core/ItemId.h"
#include "sim/output/SimExternalEvent.h"
#include "util/Curve.h"
#include "util/Vect2.h"

#include <string>

namespace Sim
{

class cGameItem;

struct cCheckPointEvent : ExternalEventT<cCheckPointEvent, "oncheckpoint"_hash>
{
    std::string levelName;
    std::string checkpointName;
    std::uint32_t activationCount = 0;
    Vect2 playerPosition;
};

struct cObjectiveProgressEvent : ExternalEventT<cObjectiveProgressEvent, "onobjectiveprogress"_hash>
{
    cHashedString objective;
};

struct cComboCountChangedEvent : ExternalEventT<cComboCountChangedEvent, "oncombocountchange"_hash>
{
    std::uint32_t oldCount = 0;
    std::uint32_t newCount = 0;
};

struct cUnlockItemEvent : ExternalEventT<cUnlockItemEvent, cHashedString{0x742CCED6}>
{
    cHashedString unlock;
    bool notify = false;
};

struct cPurchaseItemEvent : ExternalEventT<cPurchaseItemEvent, "onpurchaseitem"_hash>
{
    cHashedString unlock;
};

struct cIncrementProfileCounterEvent : ExternalEventT<cIncrementProfileCounterEvent, "onincrementprofilecounter"_hash>
{
    ItemId itemId = kNoItem;
    cHashedString counter;
    std::int32_t playerNumber = 0;
};

struct cTelemetryPositionEvent : ExternalEventT<cTelemetryPositionEvent, "TelemetryPositionEvent"_hash>
{
    Vect2 position;
    std::string name;
    std::string category;
    ItemId itemId = kNoItem;
};

struct cRumbleEvent : ExternalEventT<cRumbleEvent, "onrumble"_hash>
{
    float duration = 0.0f;
    FloatCurve envelope;
    bool looping = false;
    std::uint32_t rumbleId = 0;
    std::uint32_t controllerIndex = 0;
};

enum class FOWMode : std::uint32_t
{
    AddShadow = 1,    ///< The item has left sight.
    RemoveShadow = 2, ///< The item is back in sight.
    Reveal = 3,       ///< The item sees this shape in this tick.
};

struct cFOWEvent : ExternalEventT<cFOWEvent, "onfowevent"_hash>
{
    const cGameItem* item = nullptr;
    FOWMode mode = FOWMode::Reveal;
    Vect2 position;
    Vect2 direction;
    float angle = 0.0f; ///< The cone's full opening; 0 for all around.
    float radius = 0.0f;
    bool cone = false; ///< A cone stops at walls; a circle does not.
};

/// Something went wrong in the simulation that a tester should see on screen.
struct cSimErrorEvent : ExternalEventT<cSimErrorEvent, "onsimerror"_hash>
{
    static constexpr std::int32_t kStateLoop = 3;

    std::int32_t kind = 0;
    std::string text;
};
static_assert(cSimErrorEvent::kType == cHashedString{0xDFFE64F0});

} // namespace Sim
