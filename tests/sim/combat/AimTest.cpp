#include "sim/combat/CombatTesting.h"

#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/Math.h"

using namespace Sim;

namespace
{

constexpr const char* kSniper = R"(wall{ x = -500, faces = "right" }
    fighter_type{ name = "hero", type = "player", combat = { aimtargetsymbol = "shoulder" } }
    fighter_type{ name = "sniper", combat = { aimbasepos = { 10, 50 }, rangeddistance = 400, aimfx = "laser", aimfxbone = { name = "gun" } } }
    player{ type = "hero", at = { -300, 16 } }  fighter{ "sniper", 0, type = "sniper", facing = "left" })";

Vect2 Bone(const CombatScene& scene, cHashedString name)
{
    Vect2 position;
    scene.Item("sniper").GetStateGraph()->GetSymbolPosition(name, 0, sBoneRef::kAnySlot, position);
    return position - scene.Position("sniper");
}

TEST(Aim, FollowsThePlayerUntilLocked)
{
    CombatScene scene(kSniper);
    cCombatComponent& sniper = scene.Combat("sniper");
    sniper.SetAimMode(AimMode::NearestPlayer);
    EXPECT_POINT_NEAR(sniper.GetAimOrigin(), -10, 66, 0.1f);
    EXPECT_POINT_NEAR(sniper.GetAimPoint(), -300, 66, 0.1f);
    EXPECT_TRUE(scene.Value("sniper", "aimtargetisinrange"_hash).AsBool());
    EXPECT_NEAR(scene.Value("sniper", "aimangle"_hash).AsFloat(), 0, 0.001);

    sniper.LockAim();
    scene.Move("player", {300, 16});
    scene.Step();
    EXPECT_POINT_NEAR(sniper.GetAimPoint(), -10 - 100 * 16, 66, 1.0f);
    EXPECT_FALSE(sniper.HasClearAim(sniper.GetAimPoint()));
    EXPECT_NEAR(sniper.GetAngleToPoint({300, 66}), 0, 0.001) << "straight behind";
}

TEST(Aim, EffectRunsFromItsBoneToTheFirstWall)
{
    CombatScene scene(kSniper);
    scene.Combat("sniper").ResetAim();
    scene.Combat("sniper").SetValue("aimfx"_hash, sValue(true));
    scene.Combat("sniper").SetAimFx(true);
    scene.Step();
    ASSERT_EQ(scene.Effects("laser"_hash).size(), 1u);
    EXPECT_POINT_NEAR(scene.Effects("laser"_hash)[0].params.attachment.GetTranslation(), -30, 66, 0.1f);
    EXPECT_POINT_NEAR(scene.Effects("laser"_hash)[0].points.at(0), -500, 66, 0.1f);
    scene.Combat("sniper").SetAimFx(false);
    EXPECT_TRUE(scene.Effects("laser"_hash).empty());
}

TEST(Aimer, TurnsItsBonesAboutTheAnchorOverItsTime)
{
    CombatScene scene(kSniper);
    scene.Combat("sniper").SetFixedAimAngle(Math::Radians(90));
    std::vector<sAimer>& aimers = scene.Item("sniper").GetAimers();
    aimers.push_back({.aimBone = {"gun"_hash},
                      .anchorBone = {"shoulder"_hash},
                      .aimBoneAxis = {1, 0},
                      .time = 1,
                      .bones = {{"sight"_hash}, {"absent"_hash}}});
    aimers.push_back({.aimBone = {"sight"_hash}, .anchorBone = {"absent"_hash}, .aimBoneAxis = {0, 1}});

    scene.Step(30);
    EXPECT_POINT_NEAR(Bone(scene, "gun"_hash), -21.2, 71.2, 1.0f);
    scene.Step(60);
    EXPECT_POINT_NEAR(Bone(scene, "gun"_hash), 0, 80, 0.01f);
    EXPECT_POINT_NEAR(Bone(scene, "sight"_hash), 10, 80, 0.01f);
    EXPECT_POINT_NEAR(Bone(scene, "shoulder"_hash), 0, 50, 0.01f);
}

} // namespace
