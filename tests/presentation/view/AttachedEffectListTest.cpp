#include "presentation/view/EffectPackets.h"
#include "session/GameSimInterface.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"
#include "support/Printers.h"
#include "support/game/TestScene.h"

#include <gtest/gtest.h>

namespace
{

using Sim::sEffectSpawnParams;

/// Two effects of 20 x 20 units that draw nothing: "spark" lasts a second, and "smoke" loops.
class AttachedEffects : public testing::Test
{
protected:
    AttachedEffects()
    {
        scene.DefineEffect("spark", "reach = 10 node{ 'billboard' }");
        scene.DefineEffect("smoke", "reach = 10 node{ 'billboard', lifetime = 'loop' }");
    }

    sEffectSpawnParams OnBox(cHashedString effect) const
    {
        return {.effect = effect, .attachment = Box().GetTransform(), .ownerId = Box().GetId(), .follow = true};
    }

    /// The effect as the next frame shows it in the middle list; null when it does not.
    const FX::FXInstance* Shown(Sim::EffectId id)
    {
        scene.Step();
        for (const Replay::cRenderableObjectPacket* packet : scene.Packet().Layer(Sim::DrawLayer::Middle))
            if (const auto* effect = packet->As<Replay::sFXReplayPacket>();
                effect && effect->instance->GetUniqueId() == static_cast<std::uint32_t>(id))
                return &*effect->instance;
        return nullptr;
    }

    Sim::cGameItem& Box() const { return scene.Item("box"); }

    TestScene scene{R"(
        level{ max = { 2560, 768 } }
        solid{ rect = { 900, 0, 20, 768 } }
        layer{ depth = -3, speed = 0.5 }
        block{ name = "box", colour = "#fff", fogofwar = {} }
        item{ type = "box", name = "box", at = { 640, 360 } }
        item{ type = "box", at = { 100, 100 } })",
                    {.graphics = false}};
    GameSimInterface& effects = scene.Game().GetSimInterface();
};

TEST_F(AttachedEffects, FollowTheirOwnerAndHoldStillWhileItIsFrozen)
{
    sEffectSpawnParams request = OnBox("smoke"_hash);
    request.local = Matrix23::Translation({0.0f, 30.0f});
    const Sim::EffectId id = effects.SpawnEffect(request);
    Box().GetPhysics()->SetPosition({500.0f, 300.0f}, false);
    const FX::FXInstance moved = *Shown(id);
    EXPECT_EQ(moved.GetBounds().GetCentre(), Box().GetTransform().TransformPoint({0.0f, 30.0f}));

    Box().Freeze(10.0f);
    Box().GetPhysics()->SetPosition({600.0f, 300.0f}, false);
    const FX::FXInstance frozen = *Shown(id);
    EXPECT_EQ(frozen.age, moved.age);
    EXPECT_EQ(frozen.GetBounds(), moved.GetBounds());
}

TEST_F(AttachedEffects, TurnWithTheirOwnerUnlessAFlagSaysOtherwise)
{
    Box().GetPhysics()->SetFacingRight(false);
    const struct
    {
        std::uint32_t flags;
        float tipX; ///< Of a point 10 along an effect that hangs 30 ahead of its owner at 640.
    } cases[] = {{0, 600.0f},
                 {Sim::kEffectIgnoreFacing, 620.0f},
                 {Sim::kEffectIgnoreRotation, 620.0f},
                 {Sim::kEffectIgnoreTransform, 680.0f}};
    for (const auto& [flags, tipX] : cases)
    {
        sEffectSpawnParams request = OnBox("smoke"_hash);
        request.local = Matrix23::Translation({30.0f, 0.0f});
        request.flags = flags;
        const FX::FXInstance& shown = *Shown(effects.SpawnEffect(request));
        EXPECT_NEAR(shown.GetTransformAt(shown.age).TransformPoint2D({10.0f, 0.0f}).x, tipX, 0.01f) << flags;
    }
}

TEST_F(AttachedEffects, SlowDownWithTheSimulationOnlyWhenAskedTo)
{
    scene.Simulation().SetTimeScale(0.25f, 0.0f);
    scene.Step();
    sEffectSpawnParams request = OnBox("spark"_hash);
    const Sim::EffectId plain = effects.SpawnEffect(request);
    request.flags = Sim::kEffectMatchSimRate;
    const Sim::EffectId slowed = effects.SpawnEffect(request);
    scene.Step(79);
    EXPECT_FALSE(effects.IsEffectAlive(plain));
    const FX::FXInstance* shown = Shown(slowed);
    ASSERT_TRUE(shown);
    EXPECT_NEAR(shown->age, 20.0f / 60.0f, 1e-3f);
}

TEST_F(AttachedEffects, OnlyAFiniteOneOutlivesItsOwner)
{
    const Sim::EffectId smoke = effects.SpawnEffect(OnBox("smoke"_hash));
    const Sim::EffectId spark = effects.SpawnEffect(OnBox("spark"_hash));
    scene.Simulation().GetRegistry().RetireItem(Box().GetId());
    scene.Step(58);
    EXPECT_FALSE(effects.IsEffectAlive(smoke));
    EXPECT_TRUE(Shown(spark));
    scene.Step(2);
    EXPECT_FALSE(effects.IsEffectAlive(spark));
}

TEST_F(AttachedEffects, AreFoundAndStoppedByOwnerNameAndTag)
{
    const Sim::ItemId box = Box().GetId();
    sEffectSpawnParams tagged = OnBox("smoke"_hash);
    tagged.tags = {"thick"_hash};
    const Sim::EffectId loose = effects.SpawnEffect({.effect = "smoke"_hash});
    const Sim::EffectId first = effects.SpawnEffect(tagged);
    const Sim::EffectId second = effects.SpawnEffect(OnBox("smoke"_hash));
    effects.SpawnEffect(OnBox("spark"_hash));
    EXPECT_EQ(effects.CountMatchingEffects(Sim::kNoItem, "smoke"_hash), 3u);
    EXPECT_EQ(effects.CountMatchingEffects(box, {}), 3u);
    EXPECT_EQ(effects.FindMatchingEffect(box, "smoke"_hash), first);

    effects.StopMatchingEffects(box, {}, "thick"_hash, true);
    effects.StopEffect(first, true);
    EXPECT_EQ(effects.FindMatchingEffect(box, "smoke"_hash), second);
    effects.StopEffect(loose, false);
    EXPECT_TRUE(effects.IsEffectAlive(loose));
    scene.Step();
    EXPECT_EQ(effects.CountMatchingEffects(Sim::kNoItem, {}), 2u);
}

TEST_F(AttachedEffects, AreRefusedByTheMaskOrForAnUnknownLayer)
{
    EXPECT_EQ(effects.SpawnEffect({.effect = "spark"_hash, .layer = Sim::DrawLayer(4)}), Sim::kNoEffect);
    effects.enableMask = ~cAttachedEffectList::kEndlessEffects;
    EXPECT_EQ(effects.SpawnEffect({.effect = "smoke"_hash}), Sim::kNoEffect);
    EXPECT_NE(effects.SpawnEffect({.effect = "spark"_hash}), Sim::kNoEffect);
}

TEST_F(AttachedEffects, RaysEndAtWallsOrAtTheirLength)
{
    for (float sEffectSpawnParams::*range :
         {&sEffectSpawnParams::collisionRange, &sEffectSpawnParams::lineOfSightRange})
        for (const auto& [length, end] : {std::pair{100.0f, 740.0f}, {500.0f, 900.0f}})
        {
            sEffectSpawnParams request = OnBox("smoke"_hash);
            request.*range = length;
            EXPECT_NEAR(Shown(effects.SpawnEffect(request))->data.points.at(0).x, end, 0.5f);
        }
}

TEST(AttachedEffectRays, FollowATripLineOfTheirOwnerAsFarAsItIsClear)
{
    TestScene scene(R"(
        level{ max = { 1280, 768 } }
        solid{ rect = { 900, 0, 20, 768 } }
        block{ name = "sensor", colour = "#fff",
               ai = { visioncones = { { oneways = "ignore", offset = { 0, 20 }, range = 50 },
                                      { oneways = "ignore", offset = { 0, 20 }, range = 500 } } } }
        item{ type = "sensor", name = "sensor", at = { 640, 360 } })",
                    {.graphics = false});
    const cHashedString beam = scene.DefineEffect("beam", "reach = 10 node{ 'billboard' }");
    const Sim::cGameItem& sensor = scene.Item("sensor");
    cAttachedEffectList list(scene.Simulation());
    const auto targetsOf = [&](std::int32_t line) {
        const Sim::EffectId id = list.Add(
            {.effect = beam, .ownerId = sensor.GetId(), .visionIndex = line, .collisionRange = 80.0f, .follow = true});
        list.Update(0.01f);
        return list.Find(id)->instance.data.points;
    };
    EXPECT_LT(targetsOf(0).at(0).DistanceSq({690.0f, 380.0f}), 0.25f);
    EXPECT_LT(targetsOf(1).at(0).DistanceSq({900.0f, 380.0f}), 0.25f);
    EXPECT_TRUE(targetsOf(2).empty()) << "a line that it does not have is not replaced by a cast";
}

TEST_F(AttachedEffects, SwitchTheirTagWithTheInputDevice)
{
    const Sim::EffectId id = effects.SpawnEffect(OnBox("smoke"_hash));
    effects.SetUsingKeyboardAndMouse(true);
    EXPECT_EQ(Shown(id)->data.tags, cTagSet{"keyboard"_hash});
    effects.SetUsingKeyboardAndMouse(false);
    EXPECT_EQ(Shown(id)->data.tags, cTagSet{cAttachedEffectList::kControllerTag});
}

TEST_F(AttachedEffects, LieNextToTheirOwnerAndHideWithIt)
{
    sEffectSpawnParams request = OnBox("smoke"_hash);
    const Sim::EffectId inFront = effects.SpawnEffect(request);
    request.behind = request.visibleInFog = true;
    const Sim::EffectId behind = effects.SpawnEffect(request);
    scene.Step();
    std::string order;
    for (const Replay::cRenderableObjectPacket* packet : scene.Packet().Layer(Sim::DrawLayer::Middle))
        order += !packet->As<Replay::sFXReplayPacket>()          ? 'I'
                 : packet->As<Replay::sFXReplayPacket>()->behind ? 'b'
                                                                 : 'f';
    EXPECT_EQ(order, "bIfI");

    effects.SetFog(true, 1.0f);
    EXPECT_FALSE(Shown(inFront));
    EXPECT_TRUE(Shown(behind));
}

TEST_F(AttachedEffects, OnALayerAreCulledInThatLayersSpace)
{
    for (const float x : {600.0f, 1400.0f})
        effects.SpawnEffect({.effect = "smoke"_hash,
                             .attachment = Matrix23::Translation({x, 300.0f}),
                             .depth = -3,
                             .layer = Sim::DrawLayer::Level});
    scene.Step();
    ASSERT_EQ(scene.Packet().layerEffects.size(), 1u);
    EXPECT_EQ(scene.Packet().layerEffects[0]->depth, -3);
}

} // namespace
