#pragma once

/// For the long runs: a sixteenth of the pixels of the game's usual window, which llvmpipe draws in well under half the
/// time of a quarter. Nothing but the drawing depends on the window's size, and every screen and effect is drawn at it.
inline constexpr int kSmallWindowWidth = 320;
inline constexpr int kSmallWindowHeight = 180;
inline constexpr const char* kSmallWindow = "Width=320\nHeight=180";
