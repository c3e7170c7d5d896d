#pragma once

#include "support/Printers.h"
#include "support/game/TestScene.h"

#include <gtest/gtest.h>

#include <string>

inline constexpr Colour32 kRedPixel{255, 0, 0};
inline constexpr Colour32 kGreenPixel{0, 255, 0};
inline constexpr Colour32 kBluePixel{0, 0, 255};
inline constexpr Colour32 kWhitePixel{255, 255, 255};
inline constexpr Colour32 kBlackPixel{0, 0, 0};

/// A level of one screen, whose size is a whole number of cells.
inline const std::string kOneScreen = "level{ max = { 1280, 768 } }\n";

/// Pixels count from the top left.
#define EXPECT_PIXEL(picture, x, y, ...) EXPECT_EQ((picture).Mismatch(x, y, __VA_ARGS__, 2), "")
