#include "presentation/view/LayerTilerSet.h"
#include "presentation/view/LayerTransform.h"
#include "sim/core/LevelLayer.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace
{

using Cells = std::vector<std::int32_t>;

/// Eight cells of 100 units wide, with three tiles that all fit each other.
class Tiling : public testing::Test
{
protected:
    Tiling()
    {
        layer.size = {800.0f, 400.0f};
        layer.cellSize = {100.0f, 100.0f};
        layer.tilingMode = Sim::TilingMode::Horizontal;
        layer.tileSet.assign(3, {{}, 1, 1, 1, 1, 1});
    }

    cLayerTilerSet& Tilers() { return tilers ? *tilers : tilers.emplace(std::span(&layer, 1)); }

    const Replay::sSceneryFrameData& After(float seconds)
    {
        Tilers().Update(seconds);
        frame.Reset();
        Tilers().FillPacket(frame);
        return frame;
    }

    Sim::sLevelLayer layer;
    std::optional<cLayerTilerSet> tilers;
    Replay::sSceneryFrameData frame;
};

TEST_F(Tiling, ThePatternIsFixedAndScrollingOnlyAddsToIt)
{
    EXPECT_EQ(After(0.0f).cells, (Cells{0, 2, 2, 0, 0, 2, 2, 1}));
    Tilers().SetLayerVelocity(0, {100.0f, 0.0f}, 0.0f);
    EXPECT_EQ(After(0.5f).cells, (Cells{0, 2, 2, 0, 0, 2, 2, 1, 0}));
    EXPECT_EQ(After(0.5f).cells, (Cells{2, 2, 0, 0, 2, 2, 1, 0}));
    EXPECT_EQ(frame.tileLayers[0].range, (Replay::sCellRange{1, 0, 8, 1}));
}

TEST_F(Tiling, EdgesMatchInBothDirectionsThroughAnyJump)
{
    layer.tilingMode = Sim::TilingMode::Both;
    layer.tileSet.clear();
    for (std::uint32_t bits = 0; bits < 16; ++bits)
        layer.tileSet.push_back({{}, 1 + (bits & 1), 1 + (bits >> 1 & 1), 1 + (bits >> 2 & 1), 1 + (bits >> 3), 1});

    for (const Vect2 jump : {Vect2{-130, 70}, {250, -310}, {5000, 0}, {-9000, 0}, {0, -4000}, {1e30f, 1e30f}})
    {
        Tilers().SetLayerVelocity(0, jump, 0.0f);
        const Replay::sCellRange range = After(1.0f).tileLayers[0].range;
        for (int index = 0; index < range.columns * (range.rows - 1); ++index)
        {
            const Sim::sTileDefinition& tile = layer.tileSet.at(frame.cells[index]);
            ASSERT_EQ(tile.topEdge, layer.tileSet.at(frame.cells[index + range.columns]).bottomEdge);
            ASSERT_TRUE((index + 1) % range.columns == 0 ||
                        tile.rightEdge == layer.tileSet.at(frame.cells[index + 1]).leftEdge);
        }
    }
}

TEST_F(Tiling, ACellThatNothingFitsIsEmptyAndBadNumbersAreHarmless)
{
    layer.tileSet[0].rightEdge = 0;
    EXPECT_EQ(After(0.0f).cells, (Cells{0, -1, -1, -1, -1, -1, -1, -1}));

    tilers.reset();
    layer.startTile = 99;
    layer.tileSet.assign(2, {{}, 1, 1, 1, 1, -3});
    for (const std::int32_t cell : After(0.0f).cells)
        EXPECT_TRUE(cell == 0 || cell == 1);
}

TEST_F(Tiling, VelocityBlendsLinearly)
{
    Tilers().SetLayerVelocity(7, {999.0f, 0.0f}, 0.0f);
    Tilers().SetLayerVelocity(0, {40.0f, 0.0f}, 2.0f);
    for (const float travelled : {20.0f, 60.0f})
        EXPECT_FLOAT_EQ(After(1.0f).tileLayers[0].subTileOffset.x, travelled);
    EXPECT_FLOAT_EQ(After(0.5f).tileLayers[0].subTileOffset.x, 80.0f);
}

TEST_F(Tiling, ParallaxKeysPlayFromTimeZeroAndHoldAtTheirEnd)
{
    Tilers().SetParallaxKeys({{{0.0f, 1.0f, {}}, {2.0f, 0.0f, {100.0f, 0.0f}}}});
    EXPECT_EQ(After(1.5f).parallaxFactor, 0.25f);
    EXPECT_EQ(After(1.0f).originOffset, (Vect2{75.0f, 0.0f}));

    Tilers().SetParallaxKeys({{{1.0f, 3.0f, {}}, {2.0f, 4.0f, {}}}});
    for (int step = 0; step < 3; ++step)
        EXPECT_EQ(After(0.5f).parallaxFactor, 1.0f);
}

TEST(LayerTransform, FollowsTheLayersSizeAndParallax)
{
    const Sim::sViewRect camera{{1000.0f, 500.0f}, {1280.0f, 720.0f}};
    Sim::sLevelLayer layer;
    const auto place = [&](Vect2 size, float parallax, float factor = 1.0f) {
        layer.size = size;
        layer.parallax = parallax;
        return Rendering::LayerTransform(layer, {3840.0f, 2160.0f}, camera, factor);
    };
    EXPECT_EQ(place({5120, 2880}, 640)->scale, (Vect2{0.5f, 0.5f}));
    EXPECT_EQ(place({5120, 2880}, 640)->offset, (Vect2{500.0f, 250.0f}));
    EXPECT_EQ(place({5120, 2880}, 640, 0.0f)->offset, (Vect2{-640.0f, -360.0f}));
    EXPECT_EQ(place({3840, 1080}, 0)->scale, (Vect2{1.0f, 2.0f}));
    EXPECT_FALSE(place({0, 2160}, 0));
    EXPECT_FALSE(place({3840, 2160}, -640));
    layer.uniformScale = true;
    EXPECT_EQ(place({3840, 1080}, 0)->scale, (Vect2{2.0f, 2.0f}));
}

} // namespace
