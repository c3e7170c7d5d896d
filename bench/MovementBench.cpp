#include "sim/movement/AcrobaticsComponent.h"
#include "sim/movement/UsableComponent.h"
#include "sim/stategraph/CharacterControlValues.h"
#include "support/TestLevel.h"
#include "util/Units.h"

#include <benchmark/benchmark.h>

namespace
{

/// The dearest tick: in the air with a pointer, looking for a ledge, a swing point and a usable at once,
/// among 2,000 acrobatic nodes and 200 usables packed 200 units apart.
void PlayerMovement(benchmark::State& state)
{
    TestLevel level(R"(
        state_graph{ name = "hero", States = { { name = "idle",
            tags = "canuse aircontrol canshimmy_78bempf cangrab_ngtfcd7" } } }
        item_type{ name = "hero", type = "player", physics = { radius = 16 }, playercontroller = { aircontrolspeed = 1 },
            acrobatics = { canshimmyvert = true, canshimmyhoriz = true, canswing = true, swinggrabradius = 30 },
            usable = { canbeuser = true, usedistance = 200 } }
        state_graph{ name = "lever", States = { { name = "idle", tags = "canbeused" } } }
        item_type{ name = "lever", physics = { fixed = true }, usable = { canbeused = true } }
        for i = 0, 999 do
            local x, y = i % 40 * 200, math.floor(i / 40) * 200
            shimmy{ from = { x, y }, to = { x + 100, y } }
            swing_point{ at = { x, y + 100 } }
        end
        for i = 0, 199 do item{ type = "lever", at = { i % 20 * 200, math.floor(i / 20) * 200 + 50 } } end
        floor{ y = -100 }  player{ type = "hero", at = { 1150, 1100 } })");
    level.SetStick(0.0f);
    level.Controller().SetPointer(600, 300);
    level.Step(2);

    const Sim::cGameItem& player = level.Player();
    for (auto _ : state)
    {
        player.GetControls()->Update(kTickSeconds);
        player.GetAcrobatics()->Update(kTickSeconds);
        player.GetUsable()->PostUpdate();
    }
    if (!player.GetUsable()->GetUsableItem() || player.GetAcrobatics()->IsSwinging() ||
        player.GetAcrobatics()->IsShimmying())
        state.SkipWithError("the player is not searching");
}
BENCHMARK(PlayerMovement)->Name("movement/player")->Unit(benchmark::kMicrosecond);

} // namespace
