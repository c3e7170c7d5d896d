#pragma once

#include "util/HashedString.h"

/// State tags and events of the acrobatic moves that are known only by their hash.
namespace Sim::Movement
{

inline constexpr cHashedString kCanShimmyTag{0xD52FA975};
inline constexpr cHashedString kCanGrabSwingPointTag{0x71F44DA8};
inline constexpr cHashedString kDroppingThroughTag{0xB879A2F7};
inline constexpr cHashedString kGrabOnlyTargetTag{0x39E5B1A9};
inline constexpr cHashedString kOnSwingPointTag{0x5EDF2437};
inline constexpr cHashedString kPulledToSwingPointTag{0x4736EC13};
inline constexpr cHashedString kKeepDangleDirectionTag{0xEDC6BD71};
/// On a thrower: its rope flies back to it.
inline constexpr cHashedString kRecallingRopeTag{0x4B996055};

inline constexpr cHashedString kGrabbedSwingPointEvent{0xE5C589C3};
inline constexpr cHashedString kLeftSwingPointEvent{0xCEED0BB0};
inline constexpr cHashedString kPullArrivedEvent{0x75B19A49};

} // namespace Sim::Movement
