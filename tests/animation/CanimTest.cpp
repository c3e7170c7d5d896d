#include "animation/AnimationFixture.h"
#include "animation/RefAnim.h"
#include "animation/SpriteAnim.h"
#include "support/Corruption.h"
#include "util/BinaryReader.h"
#include "util/FileSystem.h"

namespace
{

using namespace Animation;
using namespace ContentBuild;
using Canims = AnimationFixture;

const sSpriteSource kBox{"box", {{"box", {20, 10}}}};

sKeyframeSource Placing(const char* symbol, Vect2 at, int firstFrame = 0, int duration = 1)
{
    return {symbol, firstFrame, duration, {.translation = at}};
}

/// Tweens the box from (0, 0) at frame 0 to (100, 0) at frame 10, starting slowly.
sTimelineSource Slide()
{
    sKeyframeSource from = Placing("box", {}, 0, 10);
    from.motionTween = true;
    from.ease = -1.0f;
    return {"slide", 11, {{{from, Placing("box", {100, 0}, 10)}}}};
}

TEST_F(Canims, LoadsAlikeFromItsFolderAndFromItsZip)
{
    const auto outputs = Compile("lamp", R"(sprite{ name = "flame", box = { 0, 0, 4, 4 },
        cells = { { svg = '<rect width="2" height="2"/>' }, { svg = '<rect width="4" height="4"/>' } } })");
    const auto expectLoads = [&] {
        const auto& flame = static_cast<const cSpriteAnim&>(*Load("lamp")->Find("flame"_hash));
        EXPECT_EQ(ResolveSpriteTextures(flame), nullptr);
        ASSERT_NE(ResolveSpriteTextures(flame), nullptr);
        EXPECT_EQ(ResolveSpriteTextures(flame), banks.FindSubTexture("lamp"_hash, "flame-1"_hash));
        animations.Release("lamp"_hash);
        EXPECT_EQ(textures.LoadedCount(), 0u);
    };

    TestFiles::ZipMembers members;
    for (const auto& [path, bytes] : outputs)
        members.emplace_back(path.substr(std::string("canims/").size()), bytes);
    files.WriteZip("canims/lamp.zip", members);
    expectLoads();
    EXPECT_FALSE(Util::FileExists("canims/lamp/lamp.canim"));

    files.Write("canims/lamp.zip", "no longer a zip");
    for (const auto& [path, bytes] : outputs)
        files.Write(path, bytes);
    expectLoads();
    EXPECT_EQ(log.Text(), "");
}

TEST_F(Canims, AFailedLoadSaysWhyAndLeavesNoMount)
{
    const std::vector<std::uint8_t> old = sCanimFile().Encode(9);
    files.WriteZip("canims/old.zip", {{"old/old.canim", {old.begin(), old.end()}}});
    EXPECT_FALSE(Load("old"));
    EXPECT_EQ(log.Count("animation old is still in the Pelto 1 format (9)"), 1);
    EXPECT_FALSE(Util::FileExists("canims/old/old.canim"));

    EXPECT_FALSE(Load("lost"));
    EXPECT_EQ(log.Count("couldn't find filesystem path for lost"), 1);
    EXPECT_FALSE(Load("muddled", {{{"a", 9, {{}}, {{"late", 5}, {"early", 2}}}}}));
    EXPECT_EQ(log.Count("labels are out of order"), 1);
}

TEST_F(Canims, TheLabelAndPlayModeChooseTheFrame)
{
    const sTimelineSource timeline{"a", 40, {{}}, {{"intro", 0}, {"run", 20}, {"empty", 30}, {"rest", 30}}};
    const auto& animation = static_cast<const cRefAnim&>(*Load("a", {{timeline}})->Find("a"_hash));
    const auto frameAt = [&](cHashedString label, PlayMode mode) {
        return animation.GetCurrentFrame(sAnimParams::AtTime(label, 0.5f, mode));
    };
    EXPECT_EQ(frameAt("run"_hash, PlayMode::Loop), 25);
    EXPECT_EQ(frameAt("run"_hash, PlayMode::Once), 29);
    EXPECT_EQ(frameAt("empty"_hash, PlayMode::Loop), 30);
    EXPECT_EQ(frameAt("unknown"_hash, PlayMode::Loop), 15);
    EXPECT_FLOAT_EQ(animation.GetLabelDuration("run"_hash), 1 / 3.0f);
    EXPECT_EQ(animation.GetLabelDuration("unknown"_hash), 0.0f);
}

TEST_F(Canims, ATweenIsEasedAndAnAnimationThatPlacesItselfIsSkipped)
{
    sTimelineSource recursive = Slide();
    recursive.layers.push_back({{Placing("slide", {500, 500}, 0, 11)}});
    for (const sTimelineSource& timeline : {Slide(), recursive})
    {
        const cAnimation& slide = *Load("a", {{timeline}, {kBox}})->Find("slide"_hash);
        const std::vector<Vect2> points = Triangles(slide, {.frame = 5});
        ASSERT_EQ(points.size(), 6u);
        EXPECT_POINT_NEAR(points[0], 18.325, -5, 1e-4f);
        EXPECT_POINT_NEAR(points[2], 38.325, 5, 1e-4f);
        EXPECT_EQ(GetAnimationBounds(slide, kTable), (AABB{{-10, -5}, {110, 5}}));
        animations.Release("a"_hash);
    }
}

TEST_F(Canims, AKeyframeLoopsPlaysOrHoldsItsSymbol)
{
    sSpriteSource counter{"counter"};
    for (int frame = 0; frame < 4; ++frame)
        counter.cells.push_back({"", {}, {float(frame), 0}, frame});

    for (const auto& [loop, cell] :
         {std::pair{SymbolLoop::Loop, 0}, {SymbolLoop::PlayOnce, 3}, {SymbolLoop::SingleFrame, 2}})
    {
        sKeyframeSource keyframe = Placing("counter", {}, 1, 8);
        keyframe.loop = loop;
        keyframe.symbolFirstFrame = 2;
        const cAnimation& animation = *Load("a", {{{"a", 12, {{{keyframe}}}}}, {counter}})->Find("a"_hash);
        EXPECT_EQ(Triangles(animation, {.frame = 7}).at(0).x, cell);
        EXPECT_TRUE(Triangles(animation, {.frame = 9}).empty()) << "past the keyframe's end";
        animations.Release("a"_hash);
    }
}

/// Each cell shows its number as its centre's x.
sSpriteSource Numbered(const std::vector<std::pair<int, int>>& cells)
{
    sSpriteSource sprite{"numbered", {}, 24};
    for (const auto& [firstFrame, duration] : cells)
        sprite.cells.push_back({"", {}, {float(sprite.cells.size()), 0}, firstFrame, duration});
    return sprite;
}

TEST_F(Canims, ASpriteShowsTheCellOfItsFrameUntilTheNextBegins)
{
    const struct
    {
        std::vector<std::pair<int, int>> cells;
        sAnimParams params;
        int shown; ///< -1 for nothing.
    } cases[] = {
        {{{0, 4}, {4, 3}, {9, 3}}, {.frame = 10}, 2},
        {{{0, 4}, {4, 3}, {9, 3}}, {.frame = 8}, 1}, // in the gap after the second cell
        {{{0, 4}, {4, 3}, {9, 3}}, sAnimParams::AtTime("any"_hash, 0.5f, PlayMode::Loop), 0},
        {{{0, 4}, {4, 3}, {9, 3}}, sAnimParams::AtTime({}, 0.5f, PlayMode::Once), 2},
        {{{2, 4}}, {.frame = 1}, -1},
        {{{0, 0}}, {.frame = 0}, 0},
        {{{0, 0}}, sAnimParams::AtTime({}, 0.5f, PlayMode::Loop), 0},
    };
    for (const auto& [cells, params, shown] : cases)
    {
        const cAnimation& sprite = *Load("a", {{}, {Numbered(cells)}})->Find("numbered"_hash);
        const std::vector<Vect2> points = Triangles(sprite, params);
        EXPECT_EQ(points.empty() ? -1 : int(points.at(0).x), shown) << "frame " << params.frame;
        animations.Release("a"_hash);
    }
}

TEST_F(Canims, AWalkBendsOnePlacementButFindSymbolTransformAddsTheEarlierOverrides)
{
    const sTimelineSource pair{"pair", 1, {{{Placing("box", {100, 0})}}, {{Placing("box", {})}}}};
    const sTimelineSource outer{"outer", 1, {{{Placing("pair", {})}}, {{Placing("box", {})}}}};
    const cCanim& canim = *Load("a", {{pair, outer}, {kBox}});
    sSymbolOverrideTable overrides;
    overrides.Add("box"_hash, 0, Matrix23::Translation({0, 1000}));
    overrides.Add("box"_hash, 1, Matrix23::Translation({0, 50}));

    const std::vector<Vect2> points = Triangles(*canim.Find("pair"_hash), {}, {}, overrides);
    EXPECT_EQ(points.at(0), (Vect2{-10, 995}));
    EXPECT_EQ(points.at(6), (Vect2{90, 45}));

    Matrix23 found;
    ASSERT_TRUE(canim.Find("pair"_hash)->FindSymbolTransform({}, "box"_hash, 1, kDefaultMaterial, &overrides, found));
    EXPECT_EQ(found.GetTranslation(), (Vect2{100, 1050}));
    EXPECT_FALSE(canim.Find("pair"_hash)->FindSymbolTransform({}, "box"_hash, 0, 0, nullptr, found));
    EXPECT_EQ(Triangles(*canim.Find("outer"_hash), {}, {"pair"_hash}).size(), 12u) << "only inside the listed symbol";
}

TEST_F(Canims, TheLaterCanimWinsATableAndTakesItsEntriesAway)
{
    const sCanimFile walker{{{"character", 4, {{}}, {{"walk", 0}}}}};
    Load("first", walker);
    const cAnimation* second = Load("second", walker)->Find("character"_hash);
    EXPECT_EQ(FindItemAnimation({kTable}, "character"_hash, "walk"_hash), second);
    EXPECT_EQ(FindItemAnimation({kTable, {}, "character"_hash}, "character"_hash, "walk"_hash), nullptr);

    animations.Release("second"_hash);
    EXPECT_EQ(FindItemAnimation({kTable}, "character"_hash, "walk"_hash), nullptr);
    EXPECT_EQ(FindItemAnimation({kTable, "first"_hash}, "character"_hash, "any"_hash),
              animations.FindAnimation("first"_hash, "character"_hash));
}

TEST_F(Canims, DamagedFilesFailOrStayHarmless)
{
    sTimelineSource timeline = Slide();
    timeline.labels = {{"a", 0}, {"b", 4}};
    Load("parts", {{}, {kBox}});
    ExpectSurvivesCorruption(sCanimFile{{timeline}, {kBox}}.Encode(), [](auto bytes) {
        BinaryReader reader(bytes);
        cCanim canim("damaged");
        if (!canim.Read(reader, "damaged"))
            return false;
        for (const auto& [name, animation] : canim.GetAnimations())
            Triangles(*animation, sAnimParams::AtTime("b"_hash, 0.1f, PlayMode::Loop));
        return true;
    });
}

} // namespace
