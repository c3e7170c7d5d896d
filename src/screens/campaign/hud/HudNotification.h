#pragma once

#include "sim/output/CaptionList.h"
#include "util/Colour.h"
#include "util/LocString.h"

#include <cstdint>
#include <string>

/// One notice of the campaign HUD: a new objective, an unlocked scroll, a seal or a style.
struct HudNotification
{
    enum class Narration : std::uint32_t
    {
        Waiting = 0,
        Playing = 1,
        Finished = 2,
    };

    LocString title;
    LocString name;
    LocString moreInfo;
    Colour32 colour{255, 255, 255, 255}; ///< Of the name and the icon.
    bool failed = false;                 ///< Shows the strike picture.
    float displayTime = 1.0f;            ///< Seconds.
    std::string image;                   ///< Empty keeps the panel's picture.
    std::string sound;                   ///< A UI sound, or the narration's sound event; empty for none.
    bool narrated = false;
    Narration narration = Narration::Waiting; ///< Advanced by the screen from the sound reports.
    sCaptionList captions;
    std::string subItemImage;
    std::wstring subItemText;
};
