#pragma once

#include "util/Colour.h"

#include <string>
#include <vector>

class HWTexture;

/// Pixels read back from the GPU, row 0 at the top.
struct Picture
{
    /// What the frame has drawn so far, or the last frame once it has ended: before gamma, with the letterbox.
    static Picture OfBackBuffer();
    /// What the player would see if the frame ended now.
    static Picture OfWindow();
    static Picture OfTarget(HWTexture& target);

    bool operator==(const Picture&) const = default;
    Colour32 At(int x, int y) const { return pixels.at(y * width + x); }
    /// The rectangle of that size whose top left pixel is (left, top).
    Picture Cut(int left, int top, int cutWidth, int cutHeight) const;

    /// Empty when the pixel's red, green and blue are all within the tolerance; otherwise says what it holds.
    /// For `EXPECT_EQ(picture.Mismatch(640, 360, {255, 0, 0}), "")`.
    std::string Mismatch(int x, int y, Colour32 expected, int tolerance = 1) const;

    /// Opaque, for looking at; makes the folders on the way. False when the file could not be written.
    bool SavePng(const std::string& hostPath) const;

    int width = 0;
    int height = 0;
    std::vector<Colour32> pixels;
};
