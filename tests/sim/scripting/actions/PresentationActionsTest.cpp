// The actions that only speak to the presentation: effects, cameras, layers and the HUD.
#include "sim/output/CameraEase.h"
#include "sim/output/CameraEvents.h"
#include "sim/output/UIEvents.h"
#include "support/Printers.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

using namespace Sim;

namespace
{

class PresentationActions : public testing::Test
{
protected:
    void Run(const std::string& action, const char* subject = "")
    {
        ASSERT_TRUE(level.Run("{ { " + action + " } }", subject)) << level.Log().Text();
    }

    sEffectSpawnParams Spawn(const std::string& keys, const char* subject = "")
    {
        Effects().clear();
        Run("Type = 'spawnFX', fx = 'spark', " + keys, subject);
        return Effects().at(0).params;
    }

    template <class Event>
    Event Raise(const std::string& action, const char* subject = "")
    {
        level.ClearEvents();
        Run(action, subject);
        return *level.External().Events<Event>().at(0);
    }

    std::vector<RecordingInterface::sEffect>& Effects() { return level.External().effects; }

    TestLevel level{R"(
        file{ path = "defaultcamera.lua", predefined_ease = { { name = "slow", ease_duration = 4, ease_blend = 7 } } }
        item{ type = "crate", name = "lefty", at = { 100, 50 }, facing = "left", layer = 0, depth = 5,
              GroupLinks = { { key = "wires", value = 1 } } }
        item{ type = "crate", name = "righty", at = { 300, 50 }, ItemGroups = { 1 } })"};
};

TEST_F(PresentationActions, EffectIsTurnedThenScaledThenMoved)
{
    const sEffectSpawnParams effect =
        Spawn("rotation = math.pi / 2, scale = 1.5, radius = 20, defaultradius = 10, flipx = true, offset = { 7, 8 }, "
              "matchsimrate = true, depth = 4, layer = 9, deltaoffset = -1, follow = true");
    EXPECT_POINT_NEAR(effect.local.TransformPoint({1, 0}), 7, 11, 1e-5f);
    EXPECT_POINT_NEAR(effect.local.TransformPoint({0, 1}), 10, 8, 1e-5f);
    EXPECT_EQ(effect.flags, kEffectMirrored | kEffectMatchSimRate);
    EXPECT_EQ(std::pair(effect.layer, effect.depth), std::pair(DrawLayer::Level, 4));
    EXPECT_EQ(effect.deltaOffset, 0.0f);
    EXPECT_FALSE(effect.follow) << "there is nothing to follow";

    const sEffectSpawnParams plain = Spawn("flipx = true, canflip = false, radius = 20");
    EXPECT_EQ(plain.local, Matrix23{});
    EXPECT_EQ(std::pair(plain.layer, plain.flags), std::pair(DrawLayer::Front, 0u));
}

TEST_F(PresentationActions, EffectTakesItsLayerElseItsDepthAmongTheLevelsLayers)
{
    const std::tuple<const char*, DrawLayer, std::int32_t> kPlaces[] = {
        {"layer = 0", DrawLayer::Back, 0},  {"layer = 1, depth = 7", DrawLayer::Middle, 0},
        {"depth = 7", DrawLayer::Level, 7}, {"layer = 3, depth = 7", DrawLayer::Level, 7},
        {"layer = 3", DrawLayer::Front, 0}, {"", DrawLayer::Front, 0},
    };
    for (const auto& [keys, layer, depth] : kPlaces)
    {
        const sEffectSpawnParams effect = Spawn(keys);
        EXPECT_EQ(std::pair(effect.layer, effect.depth), std::pair(layer, depth)) << keys;
    }
}

TEST_F(PresentationActions, EffectOnAnItemTakesItsPlaceFacingAndLayer)
{
    const sEffectSpawnParams loose = Spawn("ignorefacing = true, offset = { 10, 0 }", "lefty");
    EXPECT_POINT_NEAR(loose.attachment.TransformPoint(loose.local.TransformPoint({1, 0})), 91, 50, 1e-4f);
    EXPECT_TRUE(loose.flags & kEffectMirrored);
    EXPECT_EQ(std::tuple(loose.ownerId, loose.layer, loose.depth), std::tuple(kNoItem, DrawLayer::Front, 1));

    const sEffectSpawnParams owned = Spawn("follow = true, behind = true, ignorexform = true, bone = 'lid'", "lefty");
    EXPECT_EQ(owned.attachment, Matrix23::Translation({100, 50}));
    EXPECT_EQ(std::tuple(owned.ownerId, owned.layer, owned.depth, owned.symbol),
              std::tuple(level.Item("lefty").GetId(), DrawLayer::Back, 4, "lid"_hash));
}

TEST_F(PresentationActions, OwnedEffectsAreLimitedRetaggedAndStoppedForTheirOwnerOnly)
{
    for (const char* owner : {"lefty", "lefty", "righty"})
        Run("Type = 'spawnFX', fx = 'spark', owned = true, Tags = { 'cold' }", owner);
    ASSERT_EQ(Effects().size(), 2u);

    Run("Type = 'updateFX', fx = 'spark', tag = 'hot'", "lefty");
    Run("Type = 'stopFX', Tag = 'cold'", "lefty");
    EXPECT_TRUE(Effects()[0].alive && Effects()[1].alive);
    Run("Type = 'despawnFX', FX = 'spark', Tag = 'hot'");
    Run("Type = 'stopFX', despawn = true", "righty");
    EXPECT_FALSE(Effects()[0].alive || Effects()[1].alive);
    EXPECT_TRUE(!Effects()[0].stoppedAtOnce && Effects()[1].stoppedAtOnce);
}

TEST_F(PresentationActions, LinkEffectRunsToTheGroupUntilHidden)
{
    Run("Type = 'showlinkfx', show = true, link = 'wires', fx = 'arc'", "lefty");
    EXPECT_EQ(Effects().at(0).points, (std::vector<Vect2>{{300, 50}}));
    Run("Type = 'showlinkfx'", "lefty");
    EXPECT_FALSE(Effects()[0].alive);
}

TEST_F(PresentationActions, CamerasAreNamedOrNumberedAndPopWithAnEaseOnlyOnRequest)
{
    EXPECT_EQ(Raise<cPushCameraEvent>("Type = 'PushCamera', id = 'rail01'").cameraId, "rail01"_hash.value);
    EXPECT_EQ(Raise<cPopCameraEvent>("Type = 'PopCamera', id = '7'").cameraId, 7u);

    const auto easeOf = [&](const std::string& keys) {
        return Raise<cPopCameraEvent>("Type = 'PopCamera', ease_duration = 2, " + keys).ease;
    };
    EXPECT_EQ(easeOf("ease_predefined = 'slow'"), nullptr);
    EXPECT_EQ(easeOf("useease = true, ease_predefined = 'slow'")->duration, 4.0f);
    EXPECT_EQ(easeOf("useease = true, ease_predefined = 'unknown'")->duration, 2.0f);
}

TEST_F(PresentationActions, CurvesAndOffsetsReachTheCamera)
{
    const auto shake = Raise<cShakeCameraEvent>("Type = 'CameraShake', magnitude = 5");
    EXPECT_EQ(std::pair(shake.kind, shake.magnitude.ValueAt(0.5f)), std::pair(3, 5.0f));
    EXPECT_EQ(
        Raise<cShakeCameraEvent>("Type = 'CameraShake', magnitude = { { time = 0, val = 8 }, { time = 1, val = 0 } }")
            .magnitude.ValueAt(0.25f),
        6.0f);

    EXPECT_EQ(Raise<cSetPanOffsetEvent>("Type = 'PanCamera', offset = { 100, 20 }", "lefty").offset, (Vect2{-100, 20}));
    EXPECT_EQ(Raise<cDynamicParallaxEvent>("Type = 'DynamicParallax'").keys.size(), 2u);
    const auto parallax =
        Raise<cDynamicParallaxEvent>("Type = 'DynamicParallax', envelope = { { time = 0 }, { time = 2, val = 3 } }");
    ASSERT_EQ(parallax.keys.size(), 1u);
    EXPECT_EQ(std::pair(parallax.keys[0].time, parallax.keys[0].factor), std::pair(2.0f, 3.0f));
}

TEST_F(PresentationActions, KeysChooseTheKindOfLabel)
{
    const std::pair<std::string, int> cases[] = {
        {"'uitogglehud'", 0},
        {"'uilabelaction'", 1},
        {"'uititleaction', colour = 'red'", 2},
        {"'uitogglehud', tipsvisible = true, hudvisible = false", 3},
        {"'uitimeraction'", 6},
        {"'uitogglehud', hudvisible = 1, tipsvisible = true", 7},
        {"'uitogglehud', buttonsvisible = false", 10},
        {"'uitogglehud', scoresvisible = true", 11},
        {"'uititleaction', colour = { 255, 0, 0, 255 }", 13},
    };
    for (const auto& [action, kind] : cases)
        EXPECT_EQ(int(Raise<cUILabelEvent>("Type = " + action).kind), kind) << action;
    EXPECT_EQ(Raise<cUILabelEvent>("Type = 'uitipaction'").duration, 3.0f);
    EXPECT_EQ(Raise<cUIShowControllerEvent>("Type = 'uishowcontrolleraction', buttons = { 'a', 'b' }").buttons,
              (cTagSet{"a"_hash, "b"_hash}));
}

} // namespace
