#include "contentbuild/animation/RigCompiler.h"
#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "fx/FXProperty.h"
#include "fx/FXRenderContext.h"
#include "fx/nodes/BeamShapes.h"
#include "fx/nodes/FXNode.h"
#include "support/Corruption.h"
#include "support/Printers.h"
#include "support/gpu/BlockFont.h"
#include "support/gpu/EffectStage.h"
#include "util/BinaryReader.h"
#include "util/FileSystem.h"

namespace
{

constexpr Colour32 kRed{255, 0, 0};
constexpr Colour32 kNothing{0, 0, 0};

class Effects : public testing::Test, protected EffectStage
{
protected:
    /// Empty when the world point has that colour in the last frame.
    static std::string Differs(int x, int y, Colour32 colour)
    {
        return Picture::OfBackBuffer().Mismatch(640 + x, 359 - y, colour, 3);
    }

    /// Where the node puts a billboard of no size.
    Vect2 PlaceUnder(std::string holders, float age, const std::vector<Vect2>& points = {})
    {
        holders.replace(holders.find("DOT"), 3, "{ 'billboard', image = 'white', size = 0, lifetime = 'loop' }");
        FX::FXInstance instance = Make("node" + holders);
        instance.data.points.assign(points.begin(), points.end());
        EXPECT_EQ(DrawFrame(instance, age), 1) << holders;
        return bounds.GetCentre();
    }

    /// The canim "hand": a white square that moves 100 to the right in half a second.
    void InstallHand()
    {
        files.Write("hand.rig.lua", R"(
        sprite{ name = "tip", box = { -10, -10, 10, 10 }, svg = '<rect x="-10" y="-10" width="20" height="20" fill="#fff"/>' }
        rig{ joints = { { name = "tip" } }, labels = { { name = "go", frames = 60,
             keys = { { frame = 0 }, { frame = 30, tip = { move = { 100, 0 } } } } } } })");
        ContentBuild::cBuildJob job(files.DataFolder(), "hand.rig.lua", ".rig.lua");
        ContentBuild::CompileRig(job);
        for (const auto& [path, bytes] : job.Outputs())
            files.Write(path, bytes);
    }
};

TEST_F(Effects, RingsOfOneTextureAreOneDrawCall)
{
    FX::FXInstance rings = Make(R"(for i = 1, 2 do
        node{ "ring", image = "white", colour = "#ff0000", radius = 20, half_width = 5, density = 4 } end)");
    EXPECT_EQ(DrawFrame(rings, 0.5f), 24);
    EXPECT_EQ(drawCalls, 1u);
    EXPECT_EQ(bounds, (AABB{{-25.0f, -25.0f}, {25.0f, 25.0f}}));
    EXPECT_EQ(Differs(20, 0, kRed) + Differs(0, -20, kRed) + Differs(0, 0, kNothing), "");

    EXPECT_TRUE(rings.IsActive());
    EXPECT_EQ(DrawFrame(rings, 1.0f), 0);
    EXPECT_FALSE(rings.IsActive());
}

TEST_F(Effects, TransformersPlaceTheirChildren)
{
    const auto expectAt = [](Vect2 actual, Vect2 expected) {
        EXPECT_LT(actual.Distance(expected), 0.01f) << actual.x << ", " << actual.y;
    };
    expectAt(PlaceUnder("{ 'move', angle = 90, { 'move', x = 5, DOT } }", 0.5f), {0, 5});
    expectAt(PlaceUnder("{ 'move', angle = 90, { 'transform', x = 5, DOT } }", 0.5f), {5, 0});
    expectAt(PlaceUnder("{ 'transform', scale = { 1, 3 }, { 'move', x = 5, DOT } }", 0.5f), {10, 0});
    expectAt(PlaceUnder("{ 'orbit', duration = 2, period = 2, DOT }", 0.5f), {0, 10});
    expectAt(PlaceUnder("{ 'orbit', duration = 2, period = 2, reverse = true, DOT }", 0.5f), {0, -10});
    expectAt(PlaceUnder("{ 'orbit', period = 0, DOT }", 0.5f), {10, 0});
    expectAt(PlaceUnder("{ 'move', x = 99, { 'target', DOT } }", 0.5f, {{100, 50}, {200, 80}}), {200, 80});
    expectAt(PlaceUnder("{ 'path', step = 100, speed = 100, DOT }", 1.0f, {{30, 40}}), {0, 30});
}

TEST_F(Effects, ABillboardIsUprightFollowsItsTagsAndErodes)
{
    FX::FXInstance flag = Make(R"(
        image{ name = "flag", size = { 8, 8 },
               svg = '<rect width="8" height="4" fill="#f00"/><rect y="4" width="8" height="4" fill="#00f" opacity="0.5"/>' }
        node{ "billboard", image = "flag", size = 80, shader = "erosion", erosion = { 0, 1 } }
        node{ "move", x = 200, tags = "lit", { "billboard", image = "flag", width = 80, height = 20, facing = "about_z" } })");
    EXPECT_EQ(DrawFrame(flag, 0.25f), 1);
    EXPECT_EQ(Differs(0, 30, kRed) + Differs(0, -30, {0, 0, 128}), "");

    flag.data.tags = {"lit"_hash};
    EXPECT_EQ(DrawFrame(flag, 0.75f), 2);
    EXPECT_EQ(Differs(0, 30, kRed) + Differs(0, -30, kNothing) + Differs(206, 35, kRed), "");
    flag.Stop();
    EXPECT_EQ(DrawFrame(flag, 0.75f), 0);
}

TEST_F(Effects, ARefractingRingBendsThePictureAndShowsNothingItself)
{
    FX::FXInstance haze = Make(R"(
        node{ "move", x = 100, { "billboard", image = "white", colour = "#ff0000", width = 40, height = 600 } }
        node{ "ring", image = "white", blend = "refract", erosion = 0.15625, radius = 15, half_width = 15 })");
    DrawFrame(haze, 0.5f);
    EXPECT_EQ(Differs(0, 0, kRed) + Differs(25, 0, kNothing), "");
}

TEST_F(Effects, ATrailRunsBackThroughThePastForItsLength)
{
    FX::FXInstance comet = Make(R"(node{ "move", x = { 0, 1200 },
        { "trail", image = "white", colour = "#ff0000", length = 30, width = 10 } })");
    EXPECT_EQ(DrawFrame(comet, 0.2f), 4);
    EXPECT_NEAR(bounds.min.x, 210.0f, 0.01f);
    EXPECT_EQ(Differs(215, 3, kRed) + Differs(205, 0, kNothing), "");

    FX::FXInstance still = Make(R"(node{ "trail", image = "white", length = 30, lifetime = "loop" })");
    EXPECT_EQ(DrawFrame(still, 1.0e7f), 1);
}

TEST_F(Effects, AStaircaseBeamIsTheSameInEveryFrameAndKeepsItsCornersSquare)
{
    FX::BeamPoints points;
    FX::BuildStaircase({}, std::array{Vect2{40, 40}}, 20, points);
    std::vector<Vect2> turns;
    for (const FX::BeamPoint& point : points)
        turns.push_back({point.position.x, point.position.y});
    EXPECT_EQ(turns, (std::vector<Vect2>{{0, 0}, {20, 0}, {20, 20}, {30, 20}, {30, 30}, {40, 30}, {40, 40}}));

    FX::FXInstance bolt =
        Make(R"(node{ "beam", image = "white", colour = "#ff0000", shape = "staircase", subdivision = 20,
                                        half_width = 3 })");
    bolt.data.points = {{40, 40}, {40, 40}, {80, 40}};
    DrawFrame(bolt, 0.1f);
    const Picture first = Picture::OfBackBuffer();
    EXPECT_EQ(Differs(22, -2, kRed) + Differs(60, 40, kRed) + Differs(10, 10, kNothing), "");
    DrawFrame(bolt, 0.9f);
    EXPECT_TRUE(Picture::OfBackBuffer() == first);
}

TEST_F(Effects, ABeamCurvesTapersAndShowsOnlyItsWindow)
{
    FX::FXInstance arc = Make(R"(node{ "beam", image = "white", colour = "#ff0000", shape = "curve", subdivision = 21,
                                       half_width = 10, end_half_width = 2 })");
    arc.data.points = {{100, 100}, {200, 0}};
    DrawFrame(arc, 0.5f);
    EXPECT_EQ(Differs(50, 75, kRed) + Differs(100, 104, kRed) + Differs(100, 108, kNothing), "");
    arc.data.points = {{100, 100}, {0, 50}};
    DrawFrame(arc, 0.5f);
    EXPECT_EQ(drawCalls, 0u) << "no curve has two points of one x";

    FX::FXInstance pulse =
        Make(R"(node{ "beam", image = "white", colour = "#ff0000", half_width = 5, window = 0.25 })");
    pulse.data.points = {{400, 0}};
    DrawFrame(pulse, 0.5f);
    EXPECT_EQ(Differs(95, 0, kNothing) + Differs(150, 0, {128, 0, 0}) + Differs(205, 0, kNothing), "");
}

TEST_F(Effects, TextIsCentredUnderItsNodeAndAnAnimationPlaysOverItsDuration)
{
    sBlockFont{.name = "block"}.Write(files);
    InstallHand();
    FX::FXInstance sign = Make(R"(
        node{ "move", y = -100, { "text", font = "block", size = 32, text = "aa", colour = "#ff0000" } }
        node{ "anim", canim = "hand", duration = 2, scale = 2, colour = "#ff0000" }
        node{ "anim", canim = "absent" })");
    DrawFrame(sign, 0.5f);
    EXPECT_EQ(Differs(-12, -116, kRed) + Differs(12, -116, kRed) + Differs(20, -116, kNothing), "");
    EXPECT_EQ(Differs(100, 15, kRed) + Differs(0, 0, kNothing), "");
    EXPECT_EQ(log.Count("Could not load fx canim file: absent"), 1);
}

TEST_F(Effects, AReferenceDrawsAnotherEffectButNeverItself)
{
    InstallEffect(files, "dot", R"(node{ "billboard", image = "white" })");
    InstallEffect(
        files, "loop",
        R"(node{ "effect", effect = "loop" } node{ "effect", effect = "dot" } node{ "billboard", image = "white" })");
    ASSERT_TRUE(services.effects.Load("loop"));
    EXPECT_EQ(log.Count("failed to load referenced fx 'loop'"), 1);
    FX::FXInstance instance = services.effects.CreateInstance("loop"_hash);
    EXPECT_EQ(DrawFrame(instance, 0.5f), 2);

    services.effects.Release("loop"_hash);
    EXPECT_FALSE(services.effects.GetById("dot"_hash));
    EXPECT_EQ(DrawFrame(instance, 0.5f), 0);
}

/// The compiler writes neither old versions nor animated textures, so this file is put together by hand.
BinaryWriter WriteBillboardOfHand(std::int32_t version)
{
    using FX::PropertyKind;
    BinaryWriter file;
    const auto beginNode = [&](std::string_view tag) {
        file.WriteMagic(tag);
        file.Write(FX::LifetimeMode::Looping);
        file.Write(std::array{0.0f, 1.0f});
        file.WriteCount(0); // Tags.
    };
    file.WriteMagic(FX::kFileMagic);
    file.WriteI32(version);
    file.WriteString("old");
    if (version >= 6)
        file.Write(AABB{{-50.0f, -50.0f}, {50.0f, 50.0f}});
    file.Write(std::array{0.0f, 0.0f}); // The trail's interval and window.
    file.WriteBool(false);              // No texture bank.

    beginNode("ROOT");
    file.WriteI32(-1);
    beginNode("BILL");
    file.WriteString(FX::kDefaultShader);
    if (version >= 7)
        file.WriteI32(0);
    FX::ColourProperty{PropertyKind::Constant, {255, 0, 0, 255}}.Pack(file);
    file.Write(std::array{PropertyKind::Absent, PropertyKind::Absent, PropertyKind{4}});
    file.Write(FX::BlendMode::Alpha);
    file.WriteCount(0); // Depth keys.
    file.WriteCount(1);
    for (const std::string_view name : {FX::kAnimatedTextureKind, std::string_view("hand"), std::string_view("tip")})
        file.WriteString(name);
    file.WriteU32(0); // The frame.
    file.WriteU32(4); // It lies in the node's plane.
    for (int size = 0; size < 4; ++size)
        FX::FloatProperty{PropertyKind::Constant, 80.0f}.Pack(file);
    return file;
}

TEST_F(Effects, OlderVersionsWithAnAnimatedTexturePlayAndANewerOneIsRefused)
{
    InstallHand();
    for (const std::int32_t version : {5, 6, 7, 8})
    {
        SCOPED_TRACE(version);
        files.Write("fx/old.fx", WriteBillboardOfHand(version).TakeBytes());
        ASSERT_TRUE(services.effects.Load("old")) << log.Text();
        FX::FXInstance old = services.effects.CreateInstance("old"_hash);
        EXPECT_EQ(old.GetBounds().max.x, version == 5 ? 3200.0f : 50.0f);
        DrawFrame(old, 0.4f); // The first use only looks the sprite's images up.
        EXPECT_EQ(DrawFrame(old, 0.5f), 1);
        EXPECT_EQ(Differs(10, 10, kRed) + Differs(45, 0, kNothing), "");
        services.effects.Release("old"_hash);
        EXPECT_FALSE(animations.GetById("hand"_hash));
    }

    files.Write("fx/old.fx", WriteBillboardOfHand(9).TakeBytes());
    EXPECT_FALSE(services.effects.Load("old"));
    EXPECT_EQ(log.Count("incorrect version 9, expecting version 8."), 1);
}

TEST_F(Effects, MistakesInTheSourceAndDeepNestingAreRefused)
{
    for (const char* source : {"node{ 'sparkles' }", "node{ 'ring', radios = 3 }", "node{ 'ring', image = 'black' }",
                               "node{ 'ring', radius = { { 1, 0 }, { 0, 1 } } }"})
        EXPECT_THROW(InstallEffect(files, "bad", source), ContentBuild::cContentError) << source;

    BinaryWriter file;
    file.WriteMagic("SHFX");
    file.WriteI32(5);
    file.WriteBytes(std::array<std::uint8_t, 10>{});
    for (int depth = 0; depth < 100000; ++depth)
    {
        file.WriteMagic("ROOT");
        file.Write(std::array<std::uint32_t, 5>{0, 0, 0, 0, 1});
    }
    BinaryReader reader(file.Bytes());
    EXPECT_FALSE(FX::LoadFX(reader));
    EXPECT_STREQ(reader.FailureReason(), "nodes are nested too deeply");
}

TEST_F(Effects, ADamagedFileIsRefusedOrPlaysHarmlessly)
{
    InstallEffect(files, "all", R"(
        node{ "transform", { "orbit", { "billboard", image = "white" }, { "trail", image = "white", length = 30 } } }
        node{ "path", step = 10, { "ring", image = "white", radius = 4 } }
        node{ "beam", image = "white", shape = "staircase", subdivision = 9, window = 0.5, half_width = 1 }
        node{ "particles", image = "white", rate = 60, shape = "sphere", radius = 5 }
        node{ "text", font = "", text = "a" })");
    const Util::FileData file = Util::LoadFile("fx/all.fx");
    services.effects.Load("all"); // Keeps its shaders built.
    ExpectSurvivesCorruption(file.Bytes(),
                             [&](std::span<const std::uint8_t> bytes) {
                                 BinaryReader reader(bytes);
                                 std::unique_ptr<FX::FXObjectData> definition = FX::LoadFX(reader);
                                 if (!definition)
                                     return false;
                                 services.effects.Insert("damaged"_hash, std::move(definition));
                                 FX::FXInstance instance = services.effects.CreateInstance("damaged"_hash);
                                 instance.data.points = {{40, 30}};
                                 for (const float age : {0.1f, 0.12f, 0.6f})
                                 {
                                     services.particles.EndFrame();
                                     instance.age = age;
                                     FX::FXRenderContext context(batch, instance);
                                     instance.Render(context);
                                     batch.Flush();
                                 }
                                 DrawFrame(instance, 0.7f);
                                 services.effects.Release("damaged"_hash);
                                 return true;
                             },
                             {.mutations = 400});
}

} // namespace
