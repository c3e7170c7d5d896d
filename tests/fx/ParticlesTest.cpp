#include "fx/FXRenderContext.h"
#include "fx/particles/EmitterState.h"
#include "support/Printers.h"
#include "support/gpu/EffectStage.h"

#include <gtest/gtest.h>

namespace
{

using namespace Particle;

class Particles : public testing::Test, protected EffectStage
{
protected:
    static Colour32 PixelAt(int x, int y)
    {
        const Colour32 pixel = Picture::OfBackBuffer().At(640 + x, 359 - y);
        return {pixel.r, pixel.g, pixel.b, 0};
    }

    void Submit(std::int32_t emitter, std::uint32_t count)
    {
        services.particles.SubmitBurst({emitter, 0}, 0.0f, 1, ParticleBuffer::Create(count, {}, 0.0f), params);
    }

    static bool HeapIsEmpty() { return Heap::GetLiveBlocks(HeapId::Particles).empty(); }

    SharedParams params = std::make_shared<sPackedParams>(SpawnParams{}, MotionParams{}, VisualParams{});
};

TEST_F(Particles, TheCarryOutlastsFramesWithoutATick)
{
    for (const int framesPerTick : {1, 2})
    {
        FX::FXInstance smoke = Make(R"(node{ "particles", image = "white", rate = 32, life = 9 })");
        std::vector<int> alive;
        for (int tick = 0; tick < 5; ++tick)
        {
            alive.push_back(DrawFrame(smoke, float(tick) / 64.0f));
            if (framesPerTick == 2)
            {
                EXPECT_EQ(DrawFrame(smoke, float(tick) / 64.0f), alive.back());
            }
        }
        EXPECT_EQ(alive, (std::vector{1, 1, 2, 2, 3}));
    }
}

TEST_F(Particles, TheFirstBurstFollowsFromTheInstancesSeed)
{
    const std::uint32_t seed = EmitterState(0.0f).NextBurstSeed(cRandom::kDefaultSeed);
    EXPECT_EQ(seed, 775843957u);
    const std::unique_ptr<ParticleBuffer> burst = ParticleBuffer::Create(1, {}, 0.0f);
    Spawn(seed, {.lifetime = {1.0f, 3.0f}}, 0.0f, *burst);
    EXPECT_NEAR(burst->Lifetimes()[0].lifetime, 1.38524f, 1e-5f);
}

TEST_F(Particles, AParticleIsSeenAFrameLateMovesAndRunsOutAfterAStop)
{
    FX::FXInstance spark = Make(R"(node{ "particles", image = "white", lifetime = "loop", life = 0.5, size = 20,
        speed = 400, spread = 0, heading = 0, colour = "#ffff00", tint = "#ff00ff" })");
    spark.transform.SetTranslation({0.0f, 100.0f, 0.0f});
    constexpr Colour32 kRed{255, 0, 0, 0};
    DrawFrame(spark, 0.0f);
    EXPECT_EQ(PixelAt(0, 100), Colour32{});
    DrawFrame(spark, 0.25f);
    EXPECT_EQ(PixelAt(0, 100), kRed);
    spark.Stop();
    EXPECT_EQ(DrawFrame(spark, 0.5f), 0);
    EXPECT_EQ(PixelAt(100, 100), kRed);
    EXPECT_EQ(PixelAt(0, 100), Colour32{});
    EXPECT_TRUE(spark.IsActive());
    DrawFrame(spark, 0.76f);
    EXPECT_EQ(drawCalls, 0u);
    EXPECT_FALSE(spark.IsActive());
}

TEST_F(Particles, AnEmitterIsOneDrawCallWhoseDeadShowNothing)
{
    FX::FXInstance dust =
        Make(R"(node{ "particles", image = "white", rate = { { 0, 900 }, { 0.1, 900 } }, life = { 0.1, 0.9 },
        shape = "rectangle", edge = true, half_size = { 100, 50 }, size = 4 })");
    for (int frame = 0; frame < 30; ++frame)
        DrawFrame(dust, float(frame) / 60.0f);
    EXPECT_EQ(drawCalls, 1u);

    const Picture picture = Picture::OfBackBuffer();
    AABB painted;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.At(x, y).r > 0)
                painted.Extend(Vect2{float(x - 640), float(360 - y)});
    EXPECT_LT(painted.GetSize().Distance({204.0f, 104.0f}), 3.0f);
    EXPECT_EQ(PixelAt(0, 0), Colour32{});
}

TEST_F(Particles, AnErodingParticleLosesItsFaintTexelsAsItsAlphaFalls)
{
    for (const auto& [colour, faintHalfShows] : {std::pair{"#ff0000ff", true}, {"#ff000060", false}})
    {
        FX::FXInstance ash = Make(std::string(R"(
            image{ name = "ash", size = { 8, 8 },
                   svg = '<rect width="8" height="4" fill="#fff"/><rect y="4" width="8" height="4" fill="#fff" opacity="0.5"/>' }
            node{ "particles", image = "ash", shader = "particle_erode", life = 9, size = 80, colour = ")") +
                                  colour + "\" }");
        DrawFrame(ash, 0.0f);
        DrawFrame(ash, 0.1f);
        EXPECT_GT(PixelAt(0, 30).r, 0) << colour;
        EXPECT_EQ(PixelAt(0, -30).r > 0, faintHalfShows) << colour;
    }
}

TEST_F(Particles, WhatFindsNoRoomIsFreedAndSoIsWhatNobodyDraws)
{
    Submit(1, 8192);
    EXPECT_TRUE(HeapIsEmpty());
    Submit(1, 8191);
    Submit(2, 1);
    EXPECT_EQ(services.particles.GetVerticesUsed(), 8191u * 6);
    services.particles.EndFrame();

    for (int frame = 0; frame < 2; ++frame)
        for (std::int32_t emitter = 0; emitter < 600; ++emitter)
            Submit(emitter, 1);
    EXPECT_EQ(services.particles.GetVerticesUsed(), 256u * 6);
    services.particles.EndFrame();
    EXPECT_FALSE(HeapIsEmpty());
    services.particles.EndFrame();
    EXPECT_TRUE(HeapIsEmpty());
}

TEST_F(Particles, ABatchThatDoesNotFitKeepsItsBurstsUnseenAndTakesNoVertices)
{
    ParticleSystem& system = services.particles;
    Submit(1, 100);
    Submit(1, 5000);
    system.EndFrame();
    Submit(2, 4000);
    EmitterRecord* taken = system.TakeEmitter({1, 0});
    system.BeginUpdateBatch({1, 0}, 0.1f, params);
    for (std::unique_ptr<ParticleBuffer>& burst : *taken)
        system.KeepBurst(std::move(burst));
    system.SubmitUpdateBatch();
    system.FreeEmitter(*taken);
    EXPECT_EQ(system.GetVerticesUsed(), 4000u * 6);

    system.EndFrame();
    taken = system.TakeEmitter({1, 0});
    ASSERT_EQ(taken->size(), 2u);
    EXPECT_FALSE(taken->front()->firstVertex);
    system.FreeEmitter(*taken);
}

TEST_F(Particles, AnEffectCanBeUnloadedAndTheSystemShutDownWhileJobsRun)
{
    FX::FXInstance storm =
        Make(R"(node{ "particles", image = "white", rate = 40000, life = 9, colour = { "#000000", "#ffffff" } })");
    for (int frame = 0; frame < 4; ++frame)
        DrawFrame(storm, float(frame) / 20.0f);
    services.effects.Release(storm.GetDefinitionId());
    EXPECT_GT(services.particles.GetVerticesUsed(), 0u);
}

TEST_F(Particles, EstimatedBoundsCoverTheSpawnShape)
{
    FX::FXInstance ring =
        Make(R"(node{ "particles", image = "white", shape = "circle", radius = 50, life = 0.1, size = 0 })");
    FX::FXRenderContext context(batch, ring);
    context.collectBounds = true;
    ring.Render(context);
    EXPECT_NEAR(context.bounds.max.x, 50.0f, 5.0f);
}

} // namespace
