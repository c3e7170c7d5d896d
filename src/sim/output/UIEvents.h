#pragma once

#include "sim/core/ItemId.h"
#include "sim/output/SimExternalEvent.h"
#include "util/Colour.h"
#include "util/LocString.h"
#include "util/TagSet.h"
#include "util/Vect2.h"

#include <string>

namespace Sim
{

enum class UILabelKind : std::int32_t
{
    None = 0,
    WorldLabel = 1,
    Title = 2,
    HideHud = 3,
    ShowHud = 4,
    Tip = 5,
    Timer = 6,
    ShowTips = 7,
    HideTips = 8,
    ShowButtons = 9,
    HideButtons = 10,
    ShowScores = 11,
    HideScores = 12,
    ColouredTitle = 13,
};

struct cUILabelEvent : ExternalEventT<cUILabelEvent, "onuiaction"_hash>
{
    UILabelKind kind = UILabelKind::None;
    LocString text;
    LocString text2;
    LocString text3;
    cHashedString image;
    float duration = 0.0f;
    float fadeTime = 0.0f;
    Vect2 worldPosition;
    Colour32 colour{255, 255, 255, 255};
};

struct cUIUpdateLabelEvent : ExternalEventT<cUIUpdateLabelEvent, cHashedString{0xC02AC282}>
{
    cHashedString action;
    cHashedString name;
    LocString text;
};

struct cUIShowControllerEvent : ExternalEventT<cUIShowControllerEvent, cHashedString{0x761CCECE}>
{
    bool show = false;
    cTagSet buttons;
    LocString text;
    float duration = 0.0f;
};

struct cLetterBoxEvent : ExternalEventT<cLetterBoxEvent, "letterboxevent"_hash>
{
    float timeToTake = 0.0f;
    bool activate = false;
};

struct cUIGenericEvent : ExternalEventT<cUIGenericEvent, "onuievent"_hash>
{
    explicit cUIGenericEvent(cHashedString name) : event(name) {}

    cHashedString event;
};

struct cShowUnlockAcquiredEvent : ExternalEventT<cShowUnlockAcquiredEvent, "onshowunlockacquired"_hash>
{
    cHashedString unlock;
    std::string image;
    LocString title;
    LocString text;
    cHashedString background;
    bool forceMap = false;
};

struct cShowCommentaryEvent : ExternalEventT<cShowCommentaryEvent, "onshowcommentary"_hash>
{
    cHashedString commentary;
    std::string image;
    std::string image2;
    std::string image3;
    LocString title;
    LocString text;
};

struct cPlayMovieOverlayEvent : ExternalEventT<cPlayMovieOverlayEvent, "onmovieoverlayevent"_hash>
{
    std::string animation;
};

/// A short text that floats up from a place in the world.
struct cGenericFloaterEvent : ExternalEventT<cGenericFloaterEvent, "onfloater"_hash>
{
    LocString text;
    Colour32 colour{255, 255, 255, 255};
    Vect2 position;
    ItemId itemId = kNoItem;
};

struct cScoreChangedEvent : ExternalEventT<cScoreChangedEvent, cHashedString{0x16D2DEA1}>
{
    std::int32_t oldScore = 0;
    std::int32_t newScore = 0;
    std::uint32_t oldMultiplier = 1;
    std::uint32_t newMultiplier = 1;
    LocString reason;
    Vect2 position;
    std::int32_t shownPoints = 0; ///< 0 for no floater.
};

} // namespace Sim
