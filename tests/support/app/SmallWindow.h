#pragma once

/// For the long runs: a quarter of the pixels of the game's usual window, which llvmpipe draws in a third of the
/// time. Nothing but the drawing depends on the window's size.
inline constexpr int kSmallWindowWidth = 640;
inline constexpr int kSmallWindowHeight = 360;
inline constexpr const char* kSmallWindow = "Width=640\nHeight=360";
