#include "sim/perception/Light.h"

#include "PerceptionLevel.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/Simulation.h"
#include "sim/output/ReplayPacket.h"
#include "sim/perception/LightingAttributes.h"
#include "sim/perception/LightingComponent.h"
#include "sim/physics/Geo.h"
#include "sim/physics/GeoManager.h"
#include "sim/physics/PhysicsComponent.h"
#include "util/LuaObject.h"

#include <gtest/gtest.h>

namespace
{

using namespace Sim;

cLightManager& Lights(TestLevel& level)
{
    return *level.Simulation().GetLightManager();
}

/// At (1000, 1000), shining 400 to the right.
cLightManager::Light& AddLight(TestLevel& level, const std::string& keys = "emittype = 2")
{
    cLightManager::LightDefinition definition;
    EXPECT_TRUE(definition.Load(LuaObject::Evaluate("{ offset = {1000, 1000}, direction = {400, 0}, " + keys + " }")));
    definition.key = "lamp"_hash;
    return Lights(level).AddDynamicLight(definition);
}

Replay::sLightFrameData Draw(TestLevel& level, const sViewRect& view = {{0, 0}, {2000, 2000}})
{
    Replay::sReplayPacket frame;
    Lights(level).AddRenderPackets(frame, view);
    return frame.lights;
}

/// Carries a light from 20 ahead of it to 420.
constexpr const char* kTorchBearer = R"(
    hero_type{ lighting = { lights = { { emittype = 2, offset = { 20, 0 }, direction = { 400, 0 } } } } }
    item{ type = "hero", at = { 1000, 1000 } })";

TEST(Light, DefinitionsNeedAnEmitTypeAndAnOpening)
{
    sLightingAttributes lighting;
    lighting.Load(LuaObject::Evaluate(R"({ canbelit = true, lightsensors = {}, lights = {
        { direction = { 1, 0 } }, { emittype = 1, arcangle = 0 }, { emittype = "3", source_tex = "missing" } } })"));
    ASSERT_EQ(lighting.lights.size(), 1u);
    EXPECT_FLOAT_EQ(lighting.lights[0].halfAngle, 0.7853982f);
    EXPECT_FALSE(lighting.lights[0].sourceTexture);
    EXPECT_TRUE(lighting.sensorPoints.empty());
}

TEST(Lighting, SymbolNamesAreCutBeforeTheyAreHashed)
{
    const std::string longest(49, 'h');
    sLightingAttributes lighting;
    lighting.Load(LuaObject::Evaluate("{ lightsymbols = { '" + longest + "tail', {}, 'Hand' } }"));
    EXPECT_EQ(lighting.lightSymbols, (std::vector{cHashedString(longest), "hand"_hash}));
}

TEST(Light, ReachesExactlyItsRangeAndAngle)
{
    PerceptionLevel level("");
    EXPECT_EQ(Lights(level).IsLit({1000, 1000}), LitState::Dark);
    AddLight(level);
    for (const Vect2 point : {Vect2{1400, 1000}, {1000, 1000}, {1200, 1199}})
        EXPECT_EQ(Lights(level).IsLit(point), LitState::Lit);
    for (const Vect2 point : {Vect2{1401, 1000}, {1200, 1201}, {900, 1000}})
        EXPECT_EQ(Lights(level).IsLit(point), LitState::Dark);
}

TEST(Light, RoundingNeitherLightsWhatIsBehindNorDarkensWhatIsAhead)
{
    for (int step = 0; step < 500; ++step)
    {
        const Vect2 axis = Vect2::FromAngle(0.013f * float(step)) * 400.0f;
        ASSERT_TRUE(IsInCone(axis * 0.37f, {}, axis, 0.5f));
        ASSERT_FALSE(IsInCone(axis * -0.37f, {}, axis, 0.5f));
    }
}

TEST(Light, WhatStopsIt)
{
    const std::string across = "edges{ { 1200, 500 }, { 1200, 1500 }, ";
    const struct
    {
        std::string scene;
        const char* light;
        OcclusionMode mode;
        LitState expected;
    } cases[] = {
        {across + "}", "emittype = 2", OcclusionMode::Block, LitState::Dark},
        {across + "}", "emittype = 1", OcclusionMode::Block, LitState::Dark},
        {across + "}", "emittype = 3", OcclusionMode::Block, LitState::Lit},
        {across + "tags = 'transparent' }", "emittype = 2", OcclusionMode::Block, LitState::Lit},
        {across + "tags = 'vent_door' }", "emittype = 2", OcclusionMode::Block, LitState::Lit},
        {across + "passable = true }", "emittype = 2", OcclusionMode::OneWay, LitState::Dark},
        {across + "passable = true }", "emittype = 2", OcclusionMode::Ignore, LitState::Lit},
        {"light_occluder{ rect = { 1200, 900, 20, 200 } }", "emittype = 2", OcclusionMode::Block, LitState::Dark},
        {"", "emittype = 2, intensity = 0.99", OcclusionMode::Block, LitState::Dark},
        {"", "emittype = 2, visiblelight = false", OcclusionMode::Block, LitState::Dark},
    };
    for (const auto& test : cases)
    {
        PerceptionLevel level(test.scene);
        AddLight(level, test.light).occlusionMode = test.mode;
        EXPECT_EQ(Lights(level).IsLit({1400, 1000}), test.expected) << test.scene << test.light;
    }
}

TEST(Light, OccludersDarkenButAreNotCutOutOfThePicture)
{
    PerceptionLevel level("");
    auto screen = std::make_unique<Physics::cGeo>("screen");
    screen->AddSegment({0, -100}, {0, 100});
    screen->LinkEdges();
    const AABB bounds = screen->GetBounds();
    Physics::cGeoManager::Instance().Insert("screen"_hash, std::move(screen));

    AddLight(level);
    const std::size_t unblocked = Draw(level).vertices.size();
    Lights(level).AddOccluder(7, "screen"_hash, bounds, {}, {1200, 1000});
    level.Step();
    EXPECT_TRUE(Lights(level).GetDynamicLights()[0].dirty);
    EXPECT_EQ(Lights(level).IsLit({1300, 1000}), LitState::Dark);
    EXPECT_EQ(Draw(level).vertices.size(), unblocked);

    Lights(level).RemoveOccluders(7);
    EXPECT_EQ(Lights(level).IsLit({1300, 1000}), LitState::Lit);
}

TEST(Light, StaticLightsNeedTheirLuminanceAndGoByKey)
{
    PerceptionLevel level(R"(static_light{ name = "lamp", rect = { 0, 0, 100, 100 } })");
    EXPECT_EQ(Lights(level).IsLit({50, 20}), LitState::Dark);
    Lights(level).SetStaticLuminance(1.0f);
    EXPECT_EQ(Lights(level).IsLit({50, 20}), LitState::LitByStaticLight);
    EXPECT_EQ(Lights(level).IsLit({150, 20}), LitState::Dark);
    EXPECT_EQ(Draw(level).staticLights.size(), 1u);
    EXPECT_TRUE(Draw(level, {{500, 0}, {100, 100}}).staticLights.empty());

    Lights(level).RemoveLightsByKey("lamp"_hash);
    EXPECT_EQ(Lights(level).IsLit({50, 20}), LitState::Dark);
    Lights(level).SetGlobalLuminance(0.1f);
    EXPECT_EQ(Lights(level).IsLit({50, 20}), LitState::Lit);
}

TEST(Light, FrameHoldsLitAreasInViewAndEightScrollingDecorations)
{
    PerceptionLevel level("");
    AddLight(level, "emittype = 3, dustspeed = 2");
    for (int count = 0; count < 9; ++count)
        AddLight(level, "emittype = 3, visiblelight = false, animuv = { 3, 0 }");
    level.Step(59);

    const Replay::sLightFrameData frame = Draw(level);
    ASSERT_EQ(frame.vertices.size(), 17u * 3);
    EXPECT_NEAR(frame.vertices[0].dustTime, 1.0f, 1e-4f);
    EXPECT_EQ(frame.vertices[0].dustSpeed, 2.0f);
    ASSERT_EQ(frame.decorativeLights.size(), 8u);
    EXPECT_NEAR(frame.decorativeVertices[frame.decorativeLights[7].firstVertex].uv.x, -3.0f, 1e-3f);
    EXPECT_TRUE(Draw(level, {{1401, 0}, {100, 2000}}).vertices.empty());
}

TEST(Light, SourceSpritesAreTurnedWithTheLightAndSortedByOwner)
{
    PerceptionLevel level(
        R"(item{ type = "crate", name = "first", at = { 0, 0 } }  item{ type = "crate", name = "second", at = { 0, 0 } })");
    for (const char* owner : {"second", "first"})
    {
        cLightManager::Light& light = AddLight(level, "emittype = 3, source_size = {10, 10}, source_offset = {5, 0}");
        light.definition.sourceTexture = "bulb"_hash;
        light.definition.ownerId = level.Item(owner).GetId();
        light.direction = {0, 400};
    }
    const auto sprites = Draw(level).sprites;
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].ownerId, level.Item("first").GetId());
    EXPECT_EQ(sprites[0].corners, (std::array<Vect2, 4>{{{990, 995}, {1010, 995}, {1010, 1015}, {990, 1015}}}));
}

TEST(Lighting, ItemIsToldWhenItIsLitAndWhenItHides)
{
    PerceptionLevel level(R"(hero_type{}  player{ type = "hero", at = { 900, 1000 } })");
    AddLight(level);
    level.Step(2);
    EXPECT_EQ(level.CountEvents("player", "onunlit"_hash), 0);

    level.Move("player", {1200, 1000});
    level.Step(5);
    EXPECT_EQ(level.CountEvents("player", "onlit"_hash), 1);
    EXPECT_TRUE(level.Value("player", "islit"_hash).AsBool());
    EXPECT_TRUE(level.Player().GetSkin().lit);
    EXPECT_TRUE(Draw(level).playerLit);

    level.Player().GoToState("hide"_hash);
    level.Step(5);
    EXPECT_EQ(level.CountEvents("player", "onunlit"_hash), 1);
    EXPECT_FALSE(Draw(level).playerLit);
}

TEST(Lighting, CarriedLightFollowsItsOwnerAndDiesWithIt)
{
    PerceptionLevel level(kTorchBearer);
    EXPECT_EQ(Lights(level).IsLit({1420, 1000}), LitState::Lit);
    Draw(level);

    level.Move("hero", {1000, 500});
    level.Item("hero").GetPhysics()->SetFacingRight(false);
    level.Step();
    EXPECT_EQ(Lights(level).IsLit({1420, 1000}), LitState::Dark);
    EXPECT_EQ(Lights(level).IsLit({600, 500}), LitState::Lit);
    EXPECT_EQ(Draw(level).vertices.at(0).position, (Vect2{980, 500}));

    level.Item("hero").GetCombat()->SetDead(true);
    level.Step();
    EXPECT_TRUE(Lights(level).GetDynamicLights().empty());
}

TEST(Lighting, RangeIsAMultipleOfTheDefinedOneAndComesBackFromZero)
{
    PerceptionLevel level(kTorchBearer);
    LightingComponent& lighting = *level.Item("hero").GetLighting();
    lighting.MultiplyLightRange(0.0f);
    level.Step();
    EXPECT_TRUE(Draw(level).vertices.empty());

    lighting.MultiplyLightRange(2.0f);
    lighting.MultiplyLightRange(2.0f);
    level.Step();
    EXPECT_EQ(Lights(level).IsLit({1820, 1000}), LitState::Lit);
    EXPECT_EQ(Lights(level).IsLit({1821, 1000}), LitState::Dark);
}

TEST(Lighting, FlickerIsDrawnInPhasesButLightsNothing)
{
    PerceptionLevel level(kTorchBearer);
    LightingComponent& lighting = *level.Item("hero").GetLighting();
    lighting.StartFlicker(0.5f, 0.1f);
    level.Step();
    for (int phase = 0; phase < 4; ++phase)
    {
        const bool wasDark = Draw(level).vertices.empty();
        EXPECT_NEAR(level.StepUntil([&] { return Draw(level).vertices.empty() != wasDark; }), 30, 7);
        EXPECT_EQ(Lights(level).IsLit({1200, 1000}), LitState::Dark);
    }
    lighting.StopFlicker();
    EXPECT_EQ(Lights(level).IsLit({1200, 1000}), LitState::Lit);
}

TEST(Lighting, SwitchingNeverRevivesARemovedLight)
{
    PerceptionLevel level(kTorchBearer);
    cGameItem& hero = level.Item("hero");
    hero.SetValue("lightson"_hash, sValue(false));
    EXPECT_EQ(Lights(level).IsLit({1200, 1000}), LitState::Dark);
    hero.SetValue("lightson"_hash, sValue(true));
    EXPECT_EQ(Lights(level).IsLit({1200, 1000}), LitState::Lit);

    Lights(level).RemoveLightsByKey({});
    hero.SetValue("lightson"_hash, sValue(false));
    hero.GetLighting()->StartFlicker(0.1f, 0.0f);
    level.Step();
    EXPECT_TRUE(Lights(level).GetDynamicLights().empty());
}

} // namespace
