#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"
#include "support/game/TestGame.h"
#include "support/gpu/Picture.h"
#include "support/gpu/ReferenceImage.h"

#include <gtest/gtest.h>

namespace
{

/// The foundry's street round the two guards, as the screen shows it.
Picture Street(const Picture& screen)
{
    constexpr int kLeft = 380, kTop = 300, kWidth = 400, kHeight = 230;
    return screen.Cut(kLeft, kTop, kWidth, kHeight);
}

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
    EXPECT_EQ(MismatchFromReference(Street(Picture::OfBackBuffer()), "presentation/scene", "guard_words"), "");
}

} // namespace
