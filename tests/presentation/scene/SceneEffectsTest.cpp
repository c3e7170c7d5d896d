#include "presentation/scene/SceneChecks.h"
#include "presentation/view/EffectPackets.h"
#include "session/GameSimInterface.h"
#include "sim/core/GameItem.h"
#include "support/gpu/BlockFont.h"
#include "support/gpu/EffectStage.h"

namespace
{

void Play(TestScene& scene, PEGCategory category, std::int32_t owner, const std::string& source)
{
    const cHashedString effect = scene.DefinePegEffect(std::to_string(cHashedString(source).value), source);
    scene.Game().GetSimInterface().AddPegEffect(category, {owner}, effect);
    scene.Step();
}

const std::string kTwoBoxes = kOneScreen + R"(
    layer{ depth = -4, { rect = { 0, 0, 200, 768 }, fill = "#fff" } }
    layer{ depth = -3, { rect = { 1000, 0, 280, 768 }, fill = "#fff" } }
    block{ name = "box", colour = "#fff" }
    item{ type = "box", name = "box", at = { 640, 360 } }
    item{ type = "box", at = { 640, 600 } })";

TEST(PegEffects, AnItemsCurvesMultiplyShadeTintAndOutlineItAlone)
{
    TestScene scene(kTwoBoxes);
    const Sim::ItemId box = scene.Item("box").GetId();
    Play(scene, PEGCategory::Item, box, "properties{ blue = 0, colour = '#ff80ff', glow = '#00ff00' }");
    const Picture picture = scene.Draw();
    EXPECT_PIXEL(picture, 640, 360, {255, 128, 0});
    EXPECT_PIXEL(picture, 692, 360, kGreenPixel);
    EXPECT_PIXEL(picture, 640, 120, kWhitePixel);

    Play(scene, PEGCategory::Item, box, "properties{ tint = '#0000ff' }");
    EXPECT_PIXEL(scene.Draw(), 640, 360, kBluePixel);
}

TEST(PegEffects, ALayersEffectTintsItAndMakesTheSceneryBloom)
{
    TestScene scene(kTwoBoxes, {.bloom = true});
    EXPECT_PIXEL(scene.Draw(), 203, 360, kBlackPixel);
    Play(scene, PEGCategory::Layer, -4, "properties{ bloom = 1, colour = '#ff0000' }");
    const Picture picture = scene.Draw();
    EXPECT_PIXEL(picture, 100, 360, kRedPixel);
    EXPECT_PIXEL(picture, 1100, 360, kWhitePixel);
    EXPECT_GT(picture.At(203, 360).r, 40);
    EXPECT_EQ(picture.At(203, 360).g, 0);
}

TEST(PegEffects, AnOverlayCoversTheScreenUnlessItIsAnItems)
{
    TestScene scene(kTwoBoxes);
    const std::string veil = "overlay{ colour = '#ff000080', blend = 'alpha' }";
    Play(scene, PEGCategory::Item, scene.Item("box").GetId(), veil);
    EXPECT_PIXEL(scene.Draw(), 400, 0, kBlackPixel);
    Play(scene, PEGCategory::Screen, 0, veil);
    const Picture picture = scene.Draw();
    EXPECT_PIXEL(picture, 400, 0, {128, 0, 0});
    EXPECT_PIXEL(picture, 1279, 719, {255, 127, 127});
}

TEST(PegEffects, TheMaskRefusesEndlessAndFiniteOnesSeparately)
{
    TestScene scene(kTwoBoxes, {.graphics = false});
    GameSimInterface& effects = scene.Game().GetSimInterface();
    for (const std::uint32_t refused : {GameSimInterface::kEndlessPegEffects, GameSimInterface::kFinitePegEffects})
    {
        effects.StartLevel();
        effects.enableMask = ~refused;
        Play(scene, PEGCategory::Layer, 1, "duration = 1 time_mode = 'wrap' properties{ bloom = 1 }");
        Play(scene, PEGCategory::UI, 1, "duration = 1 properties{ bloom = 1 }");
        const sPEGFrameData& shown = Replay::GetPegEffects(scene.Packet());
        EXPECT_EQ(shown.Of(PEGCategory::Layer).empty(), refused == GameSimInterface::kEndlessPegEffects);
        EXPECT_EQ(shown.Of(PEGCategory::UI).empty(), refused == GameSimInterface::kFinitePegEffects);
    }
}

TEST(PegEffects, AGeometrysEffectClearsTheFogOverItsShape)
{
    TestScene scene(kOneScreen + R"(
        layer{ depth = -3, { sky = "#f00" } }
        fog_shape{ name = "cellar", rect = { 500, 100, 200, 200 } }
        fog_shape{ name = "attic", rect = { 500, 400, 200, 200 } })",
                    {.fog = true});
    Play(scene, PEGCategory::Geometry, static_cast<std::int32_t>("cellar"_hash.value), "properties{}");
    const Picture picture = scene.Draw();
    EXPECT_PIXEL(picture, 600, 520, kRedPixel);
    EXPECT_PIXEL(picture, 600, 220, {76, 76, 76});
}

TEST(PegEffects, ProximityBlursTowardsItsItem)
{
    TestScene scene(kTwoBoxes);
    Play(scene, PEGCategory::Item, scene.Item("box").GetId(), "proximity{ blur = 1 }");
    const Picture picture = scene.Draw();
    EXPECT_PIXEL(picture, 640, 360, kWhitePixel);
    EXPECT_NEAR(picture.At(180, 360).r, 128, 70);
}

TEST(PegEffects, AnActionsDistanceNeedsNoOriginAndMeasuresTheSubjectFromIt)
{
    const auto install = [](TestFiles& files) { InstallPegEffect(files, "near", "proximity{ blur = 1 }"); };
    TestScene scene(kOneScreen + R"(
        block{ name = "box", colour = "#fff" }
        function glowing(name, x, origin)
            item{ type = "box", name = name, at = { x, 360 }, SpawnActions = { {
                Type = "pegeffectaction", filename = "near", category = "gameobject", maxdistance = 200,
                origin = origin } } }
        end
        glowing("bare", 300)  glowing("placed", 900, { 1000, 360 }))",
                    {.graphics = false, .prepareFiles = install});
    for (const auto& [name, origin] : {std::pair{"bare", Vect2{}}, std::pair{"placed", Vect2{1000, 360}}})
    {
        const Sim::ItemId id = scene.Item(name).GetId();
        const PEGInstanceSpan running = Replay::GetPegEffects(scene.Packet()).Of(PEGCategory::Item, id);
        ASSERT_EQ(running.size(), 1u) << name;
        EXPECT_EQ(running[0].GetParameter(PEGParameter::kMaxDistance).AsFloat(), 200.0f) << name;
        EXPECT_EQ(running[0].GetParameter(PEGParameter::kPosition).AsVect2(), origin) << name;
        EXPECT_EQ(running[0].GetParameter(PEGParameter::kItem).AsUnsigned(), std::uint32_t(id)) << name;
    }
}

TEST(SceneEffects, TheyLieBehindOrBeforeTheirOwnerOrTheirLayersTiles)
{
    TestScene scene(kTwoBoxes);
    const cHashedString bar =
        scene.DefineEffect("bar", "node{ 'billboard', image = 'white', colour = '#ff0000', width = 160, height = 20 }");
    const cHashedString puff =
        scene.DefineEffect("puff", "node{ 'particles', image = 'white', colour = '#00ff00', size = 20 }");
    const auto spawn = [&](Sim::sEffectSpawnParams request, Vect2 place) {
        request.attachment = Matrix23::Translation(place);
        scene.Game().GetSimInterface().SpawnEffect(request);
    };
    const Sim::ItemId box = scene.Item("box").GetId();
    spawn({.effect = bar, .ownerId = box, .behind = true}, {640, 380});
    spawn({.effect = puff, .ownerId = box}, {640, 340});
    spawn({.effect = bar, .depth = -3, .layer = Sim::DrawLayer::Level, .behind = true}, {1000, 380});
    spawn({.effect = puff, .depth = -3, .layer = Sim::DrawLayer::Level}, {1020, 340});
    scene.Step();

    const Picture picture = scene.Draw(2);
    for (const int x : {580, 980})
    {
        EXPECT_PIXEL(picture, x, 340, kRedPixel);
        EXPECT_PIXEL(picture, x + 40, 340, kWhitePixel);
    }
    EXPECT_PIXEL(picture, 640, 380, kGreenPixel);
    EXPECT_PIXEL(picture, 1020, 380, kGreenPixel);
}

/// The pixels of exactly that colour; empty when there are none.
AABB PixelsOf(const Picture& picture, Colour32 colour)
{
    AABB box;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (const Colour32 pixel = picture.At(x, y);
                pixel.r == colour.r && pixel.g == colour.g && pixel.b == colour.b)
                box.Extend(Vect2{float(x), float(y)});
    return box;
}

/// Four blocks of words, in the colour of the tag that a spawn gives them: red, green or blue.
constexpr const char* kWordsInThreeColours = R"(
        node{ "group",
              { "text", tags = "red", font = "blocks", size = 32, text = "aaaa", colour = "#ff0000", lifetime = "loop" },
              { "text", tags = "green", font = "blocks", size = 32, text = "aaaa", colour = "#00ff00", lifetime = "loop" },
              { "text", tags = "blue", font = "blocks", size = 32, text = "aaaa", colour = "#0000ff", lifetime = "loop" } })";

TEST(SceneEffects, WordsOverTwoSpeakersSideBySideStandOneOverTheOther)
{
    TestScene scene(kOneScreen + R"(
        block{ name = "speaker", colour = "#fff", half = 10 }
        item{ type = "speaker", name = "first", at = { 620, 300 } }
        item{ type = "speaker", name = "second", at = { 650, 300 } }
        item{ type = "speaker", name = "alone", at = { 1000, 300 } })");
    sBlockFont{}.Write(scene.Files().Files());
    const cHashedString words = scene.DefineEffect("said", kWordsInThreeColours);
    const auto say = [&](std::string_view speaker, cHashedString colour) {
        scene.Game().GetSimInterface().SpawnEffect({.effect = words,
                                                    .local = Matrix23::Translation({0.0f, 150.0f}),
                                                    .tags = {colour},
                                                    .ownerId = scene.Item(speaker).GetId(),
                                                    .flags = Sim::kEffectIgnoreTransform,
                                                    .follow = true});
    };
    say("first", "red"_hash);
    say("second", "green"_hash);
    say("alone", "blue"_hash);
    scene.Step();

    const Picture picture = scene.Draw();
    const AABB first = PixelsOf(picture, kRedPixel), second = PixelsOf(picture, kGreenPixel);
    ASSERT_FALSE(first.IsEmpty() || second.IsEmpty());
    constexpr Vect2 kWhole{63.0f, 31.0f}; // Four blocks, from the first pixel to the last.
    EXPECT_EQ(first.GetSize(), kWhole) << "neither covers the other";
    EXPECT_EQ(second.GetSize(), kWhole);
    EXPECT_EQ(first.min.y, 270.0f) << "the first to be drawn keeps his place";
    constexpr float kGap = 16.0f; // Half a line.
    EXPECT_EQ(second.max.y + 1.0f + kGap, first.min.y) << "the second rises clear over the first";
    EXPECT_EQ(PixelsOf(picture, kBluePixel).min.y, 270.0f) << "one who speaks apart keeps his place";
}

/// A text that follows no item, such as a hint, is not drawn across the words over a speaker.
TEST(SceneEffects, ATextInAPlaceOfItsOwnGivesWayToWordsOverASpeaker)
{
    TestScene scene(kOneScreen + R"(
        block{ name = "speaker", colour = "#fff", half = 10 }
        item{ type = "speaker", name = "speaker", at = { 620, 300 } })");
    sBlockFont{}.Write(scene.Files().Files());
    const cHashedString words = scene.DefineEffect("said", kWordsInThreeColours);
    auto& sim = scene.Game().GetSimInterface();
    sim.SpawnEffect({.effect = words, .attachment = Matrix23::Translation({640.0f, 460.0f}), .tags = {"blue"_hash}});
    sim.SpawnEffect({.effect = words, .attachment = Matrix23::Translation({200.0f, 460.0f}), .tags = {"green"_hash}});
    sim.SpawnEffect({.effect = words,
                     .local = Matrix23::Translation({0.0f, 150.0f}),
                     .tags = {"red"_hash},
                     .ownerId = scene.Item("speaker").GetId(),
                     .flags = Sim::kEffectIgnoreTransform,
                     .follow = true});
    scene.Step();

    const Picture picture = scene.Draw();
    EXPECT_FALSE(PixelsOf(picture, kRedPixel).IsEmpty()) << "the speaker's words";
    EXPECT_TRUE(PixelsOf(picture, kBluePixel).IsEmpty()) << "a text across them";
    EXPECT_FALSE(PixelsOf(picture, kGreenPixel).IsEmpty()) << "a text apart from them";
}

} // namespace
