#pragma once

#include "rendering/device/Drawing.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/Matrices.h"
#include "rendering/device/RenderState.h"
#include "rendering/device/Textures.h"
#include "support/TestFiles.h"
#include "support/gpu/TestGraphics.h"

#include <gtest/gtest.h>

inline constexpr Colour kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Colour kGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Colour kBlue{0.0f, 0.0f, 1.0f, 1.0f};

/// Begins a frame in which a unit is a pixel, counted from the viewport's top left with y running negative.
inline void BeginPixelFrame()
{
    FGraphics::BeginFrame();
    FGraphics::SetViewFromRect({0.0f, -720.0f}, {1280.0f, 720.0f});
}

inline void FillPixels(float left, float top, float width, float height, const Colour& colour)
{
    FGraphics::SetWhiteTexture();
    FGraphics::DrawRect({left, -top - height}, {left + width, -top}, colour);
}

/// A device of 1280 x 720 in the middle of a frame.
class RenderingFixture : public testing::Test
{
protected:
    RenderingFixture() { BeginPixelFrame(); }

    TestFiles files;
    TestGraphics graphics{files};
};
