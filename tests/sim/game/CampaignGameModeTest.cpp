#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/LevelStartParams.h"
#include "sim/output/GameEvents.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

using namespace Sim;

namespace
{

constexpr const char* kLevel = R"(
    floor{ y = 0 }
    file{ path = "costumes.lua", costumes = { { name = "armour", healthbonus = 5 } } }
    item_type{ name = "hero", type = "player", physics = { radius = 16 }, combat = { maxhealth = 10 } }
    player{ type = "hero", at = { 100, 16 }, facing = "left" }
    checkpoint{ Name = "gate", SpawnLocation = { 900, 16 }, Region = { Type = "circle", Position = { 900, 16 }, Radius = 50 } }
    item{ type = "crate", at = { 300, 16 }, tags = "guard" }
    item{ type = "crate", at = { 400, 16 } }
)";

} // namespace

TEST(CampaignGameMode, StartsThePlayerAtTheInitialCheckpointAndTalliesTheGuards)
{
    TestLevel level(kLevel);
    EXPECT_EQ(level.Position("player"), (Vect2{100, 16}));
    EXPECT_FALSE(level.Player().IsFacingRight());
    EXPECT_EQ(level.Player().State().controllerId, 0);
    EXPECT_EQ(level.Player().State().team, Team::Player);
    EXPECT_EQ(std::ranges::count(level.StartEvents("player"), "onspawn"_hash), 1);
    ASSERT_EQ(level.Simulation().State().record.encounters.size(), 1u);
    EXPECT_EQ(level.Simulation().State().record.encounters[0].typeName, "crate");
}

TEST(CampaignGameMode, RestartMovesThePlayerWithoutActivatingThatCheckpoint)
{
    TestLevel level(kLevel, {.adjustParams = [](sLevelStartParams& params) {
                        params.checkpoint = "gate";
                        params.costume = "armour"_hash;
                    }});
    level.ClearEvents();
    level.Step(10);
    EXPECT_NEAR(level.Position("player").x, 900.0f, 0.01f);
    EXPECT_TRUE(level.Player().IsFacingRight());
    EXPECT_EQ(level.Simulation().State().checkpoint, "gate");
    EXPECT_TRUE(level.External().Events<cCheckPointEvent>().empty());
    EXPECT_EQ(level.Player().GetCombat()->GetHealth(), 15.0f);
}
