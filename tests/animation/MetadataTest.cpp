#include "animation/AnimationFixture.h"
#include "animation/MetaQueries.h"
#include "support/Corruption.h"
#include "util/BinaryReader.h"
#include "util/Units.h"

namespace
{

using namespace Animation;

constexpr const char* kRig = R"(
    local function square(side, key) return { key = key, { 0, 0 }, { side, 0 }, { side, side }, { 0, side } } end
    rig{ joints = { { name = "root" } }, labels = { { name = "swing", frames = 30, meta = {
        { at = 0.51, action = {} },
        { at = 1.0, action = {} },
        { at = 0.25, till = 0.75, hit = { square(10, 0), square(20, 1) } },
        { at = 0.25, till = 0.75, hit = { square(99, 0) }, tags = { "heavy" }, first_pass_only = true },
        { at = 0.25, till = 0.75, collision = { square(1, 0), square(2, 0.5) } },
        { at = 0.8, till = 0.9, collision = {} },
        { peg = "spark" }, { tags = { "loud" } },
    } } } })";

class Metadata : public AnimationFixture
{
protected:
    sPlayhead Play(PlayMode mode) { return {LoadRig("a", kRig)->Find("character"_hash), "swing"_hash, mode}; }

    static std::vector<int> StepsWithActions(const sPlayhead& playhead)
    {
        std::vector<int> steps;
        for (int step = 1; step <= 120; ++step)
            if (!CollectMetaProperties(playhead, (step - 1) * kTickSeconds, step * kTickSeconds, MetaKind::Actions)
                     .empty())
                steps.push_back(step);
        return steps;
    }
};

TEST_F(Metadata, AMomentIsSelectedOnceInEachPassAndNeverAtTheVeryEnd)
{
    EXPECT_EQ(StepsWithActions(Play(PlayMode::Once)), std::vector{31});
    EXPECT_EQ(StepsWithActions(Play(PlayMode::Loop)), (std::vector{31, 91}));
    EXPECT_TRUE(CollectMetaProperties(Play(PlayMode::Loop), 0.5f, 1.01f, MetaKind::Actions).empty()) << "it wraps";
}

TEST_F(Metadata, HitRegionsGrowAndAreChosenByTag)
{
    sPlayhead playhead = Play(PlayMode::Once);
    std::vector<Vect2> points;
    EXPECT_EQ(CollectHitRegions(playhead, 0.5f, {}, &points), 2);
    EXPECT_EQ(points, (std::vector<Vect2>{{0, 0}, {15, 0}, {15, 15}, {0, 0}, {15, 15}, {0, 15}}));
    EXPECT_EQ(CollectHitRegions(playhead, 0.75f, {}, nullptr), 0);

    EXPECT_EQ(CollectHitRegions(playhead, 0.5f, "heavy"_hash, nullptr), 2);
    playhead.firstPass = false;
    EXPECT_EQ(CollectHitRegions(playhead, 0.5f, "heavy"_hash, nullptr), 0);
}

TEST_F(Metadata, ACollisionShapeHoldsUntilJustAfterTheNextKey)
{
    const sPlayhead playhead = Play(PlayMode::Once);
    EXPECT_TRUE(HasCollisionAnimations(*animations.GetById("a"_hash)));
    const MetaPropertyCollisionRegion* region = FindCollisionRegion(playhead, 0.5f);
    ASSERT_TRUE(region);
    EXPECT_EQ(region->FindShape(0.5f), 0u);
    EXPECT_EQ(region->FindShape(0.625f), 1u);
    EXPECT_FALSE(FindCollisionRegion(playhead, 0.85f)) << "a region without shapes";
}

TEST_F(Metadata, LoadsOnlyOnceListedAndGoesWithItsCanim)
{
    for (const auto& [path, bytes] : Compile("a", kRig))
        files.Write(path, bytes);
    EXPECT_TRUE(GetAnimationMeta(*Load("a")->Find("character"_hash)).empty());
    animations.Release("a"_hash);

    EXPECT_EQ(GetAnimationMeta(*Play(PlayMode::Once).animation).size(), 8u);
    animations.Release("a"_hash);
    EXPECT_EQ(cAnimationMetaManager::Instance().LoadedCount(), 0u);
}

TEST_F(Metadata, DamagedFilesFailOrStayHarmless)
{
    const auto reads = [](std::span<const std::uint8_t> bytes) {
        BinaryReader reader(bytes);
        return cCanimMeta().Read(reader);
    };
    const std::string file = Compile("a", kRig).at("canim-meta/a.canim-meta");
    std::vector<std::uint8_t> bytes(file.begin(), file.end());
    ExpectSurvivesCorruption(bytes, reads);

    bytes[file.find("PEGV")] = 'X';
    EXPECT_FALSE(reads(bytes));
    log.Clear();
    bytes[0] = 3;
    EXPECT_FALSE(reads(bytes));
    EXPECT_EQ(log.Count("unexpected version (3), expected v2"), 1);
}

} // namespace
