#include "animation/AnimationFixture.h"
#include "contentbuild/core/ContentError.h"

namespace
{

using namespace Animation;
using Rigs = AnimationFixture;

TEST_F(Rigs, JointsFollowTheirParentsBetweenKeyPosesAndLoopBack)
{
    const cAnimation& arm = *LoadRig("arm", R"(rig{
        joints = { { name = "hand", parent = "shoulder", at = { 10, 0 } }, { name = "shoulder", at = { 0, 50 } } },
        labels = { { name = "idle" }, { name = "wave", frames = 8, loop = true, keys = { {}, { shoulder = 180 } } } },
    })")
                                 ->Find("character"_hash);

    const auto handAt = [&](std::uint16_t frame) {
        Matrix23 hand;
        arm.FindSymbolTransform({.label = "wave"_hash, .frame = frame}, "hand"_hash, 0, kDefaultMaterial, nullptr,
                                hand);
        return hand.TransformPoint({1, 0});
    };
    EXPECT_POINT_NEAR(handAt(0), 11, 50, 1e-3f);
    EXPECT_POINT_NEAR(handAt(2), 0, 61, 1e-3f);
    EXPECT_POINT_NEAR(handAt(4), -11, 50, 1e-3f);
    EXPECT_POINT_NEAR(handAt(6), 0, 61, 1e-3f);
}

TEST_F(Rigs, APartIsDrawnWithYUpInStraightAlpha)
{
    LoadRig("flag", R"(sprite{ name = "flag", box = { 0, 0, 1, 2 }, resolution = 1, alone = true,
        svg = '<rect y="1" width="1" height="1" fill="red" opacity="0.5"/>' })");
    const auto& pixels = banks.FindSubTexture("flag"_hash, "flag-0"_hash)->texture->texture->levels[0].pixels;
    EXPECT_EQ(pixels, (std::vector<std::uint8_t>{0, 0, 255, 128, 0, 0, 255, 0}));
}

TEST_F(Rigs, MistakesAreNamed)
{
    const std::pair<const char*, const char*> mistakes[] = {
        {R"(rig{ joints = { { name = "a", parent = "b" }, { name = "b", parent = "a" } } })", "hang from itself"},
        {R"(rig{ joints = { { name = "a" } }, labels = { { keys = { { knee = 5 } } } } })", "no joint \"knee\""},
        {R"(sprite{ name = "a", box = { 0, 0, 4, 4 }, svg = "<oops" })", "bad SVG"},
    };
    for (const auto& [source, message] : mistakes)
    {
        try
        {
            Compile("bad", source);
            ADD_FAILURE() << source;
        }
        catch (const ContentBuild::cContentError& error)
        {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

} // namespace
