#include "PerceptionLevel.h"
#include "sim/ai/Brain.h"
#include "sim/perception/LightingComponent.h"
#include "sim/perception/SensoryManager.h"

#include <gtest/gtest.h>

namespace
{

using namespace Sim;

/// Shows the symbol "hand" 100 ahead of the body and 200 above it.
const std::string kRig = R"(
    canim{ name = "actor", source = [[sprite{ name = "hand", box = { -1, -1, 1, 1 } }
        rig{ joints = { { name = "hand", at = { 100, 200 } } },
             labels = { { name = "pose", frames = 1, keys = { {} } } } }]] }
    local viz = { sources = { "actor" }, skins = { "actor" } } )";

TEST(CarriedBySymbol, LightShinesFromItsSymbolOrNotAtAll)
{
    PerceptionLevel level(kRig + R"(
        hero_type{ viz = viz, lighting = { lights = { { emittype = 1, direction = { 50, 0 }, symbol = "hand" },
                                                      { emittype = 1, direction = { 50, 0 }, symbol = "missing" } } } }
        item{ type = "hero", at = { 0, 0 } })");
    const cLightManager& lights = *level.Simulation().GetLightManager();
    EXPECT_EQ(lights.IsLit({140, 200}), LitState::Lit);
    EXPECT_EQ(lights.IsLit({40, 0}), LitState::Dark);
}

TEST(CarriedBySymbol, HandInTheLightGivesAwayABodyInTheDark)
{
    PerceptionLevel level(kRig + R"(
        hero_type{ viz = viz, lighting = { lightsymbols = { "missing", "hand" } } }
        guard_type{ lighting = { lights = { { emittype = 1, direction = { 50, 0 } } } } }
        item{ type = "hero", at = { 0, 0 } }  item{ type = "guard", at = { 70, 200 } })");
    level.Step();
    EXPECT_TRUE(level.Item("hero").GetLighting()->IsLit());
    level.Move("hero", {30, 0});
    level.Step(2);
    EXPECT_FALSE(level.Item("hero").GetLighting()->IsLit());
}

TEST(CarriedBySymbol, NeitherConeNorNoiseIsHeldThroughAWall)
{
    for (const bool wall : {false, true})
    {
        PerceptionLevel level(kRig + R"(
            guard_type{ viz = viz, ai = { visioncones = {
                { oneways = "ignore", range = 300, rotation = 0, angle = 0.2, nightvision = true, symbol = "hand" } } } }
            hero_type{}  item{ type = "guard", at = { 0, 0 } }  item{ type = "hero", at = { 350, 200 } } )" +
                              (wall ? "solid{ rect = { 50, -100, 10, 500 } }" : ""));
        AI::sSenses& senses = level.Item("guard").GetBrain()->GetSenses();
        senses.UpdateCones();
        EXPECT_EQ(AI::CanSee(senses, level.Item("hero"), true, true), !wall);

        sInterestSource noise;
        noise.sourceItemId = level.Item("guard").GetId();
        noise.followOwner = true;
        noise.symbol = "hand"_hash;
        cSensoryManager& manager = *level.Simulation().GetSensoryManager();
        const std::uint32_t id = manager.AddInterestSource(noise);
        level.Step();
        EXPECT_LT(manager.FindInterestSource(id)->position.Distance(wall ? Vect2{50, 100} : Vect2{100, 200}), 0.1f);
    }
}

} // namespace
