#pragma once

inline constexpr float kUnitsPerMetre = 96.0f;
inline constexpr float kUnitsPerCell = 64.0f;

inline constexpr int kTicksPerSecond = 60;
inline constexpr float kTickSeconds = 1.0f / kTicksPerSecond;

/// What a camera at zoom 1 shows, and the plane on which text and screens are laid out.
inline constexpr float kReferenceWidth = 1280.0f;
inline constexpr float kReferenceHeight = 720.0f;
