#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"
#include "support/game/TestGame.h"
#include "support/gpu/Picture.h"
#include "support/gpu/ReferenceImage.h"

#include <gtest/gtest.h>

namespace
{

/// The street of the foundry round the two guards, on the screen.
constexpr int kStreetLeft = 380;
constexpr int kStreetTop = 300;
constexpr int kStreetWidth = 400;
constexpr int kStreetHeight = 230;

/// Two guards side by side hear something at once, and both say so over their heads.
TEST(SpokenWords, TwoGuardsWhoHearSomethingSideBySideCanBothBeRead)
{
    TestGame game(TestGame::Graphics::On);
    game.PressEscape();
    for (int tick = 0; tick < 10; ++tick)
        game.Step();
    Sim::cSimulation& simulation = game.Simulation();
    const Vect2 player = simulation.GetPlayerItem()->GetPosition();
    for (const auto& [guard, along] : {std::pair{"watchman", 200.0f}, {"yardman", 260.0f}})
    {
        Sim::cGameItem& item = game.Item(guard);
        item.GetPhysics()->SetPosition(player + Vect2{along, 0.0f}, false);
        item.SendStateGraphEvent("onnewinterest"_hash);
    }
    for (int tick = 0; tick < 20; ++tick)
        game.Step();
    game.Render();
    EXPECT_EQ(MismatchFromReference(Picture::OfBackBuffer().Cut(kStreetLeft, kStreetTop, kStreetWidth, kStreetHeight),
                                    "presentation/scene", "guard_words"),
              "");
}

} // namespace
