#include "screens/campaign/base/PlayStage.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/SimEvents.h"
#include "sim/core/Simulation.h"
#include "sim/perception/StealthComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "ui/DuloScreen.h"
#include "ui/WidgetInstance.h"
#include "util/Math.h"

#include <gtest/gtest.h>

namespace
{

constexpr Sim::sViewRect kView{{0.0f, 0.0f}, {1280.0f, 720.0f}};

float Degrees(float radians)
{
    return radians * 180.0f / Math::kPi;
}

struct AlertMarkersTest : testing::Test
{
    AlertMarkersTest()
    {
        auto& screen = dynamic_cast<UI::DuloScreen&>(*play.Screen().GetScreen());
        UI::WidgetList* list = nullptr;
        UI::WidgetInstance* canvas = UI::FindWidgetByPath("alertMarkerDraw", screen.GetRoots(), list);
        canvas->SetPosition({0.5f, 0.5f});
        canvas->SetSize({1.0f, 1.0f});
    }

    /// Puts the guard's body at the point and makes it one of the player's observers.
    Sim::cGameItem& Observer(const char* name, Vect2 at)
    {
        Sim::cGameItem& guard = play.game.Item(name);
        guard.GetPhysics()->SetPosition(at, false);
        play.Game().GetSimulation().GetPlayerItem()->GetStealth()->AddObserver(guard);
        return guard;
    }

    const std::vector<AlertMarker>& Markers() const { return play.Screen().GetAlertMarkers().Markers(); }

    PlayStage play;
};

TEST_F(AlertMarkersTest, ObserversOffScreenGetMarkersOnTheCanvasEdgeWithArrowsTowardsThem)
{
    Observer("watchman", {1920.0f, 60.0f});
    Observer("yardman", {-640.0f, 60.0f});
    Sim::cGameItem& sentry = Observer("sentry", {640.0f, 500.0f});
    Observer("keeper", {1280.0f, 60.0f});
    play.Screen().FrameUpdate(0.0f, kView);

    std::vector<std::pair<Vect2, float>> seen;
    for (const AlertMarker& marker : Markers())
        seen.push_back({{marker.x, marker.y}, std::round(Degrees(ArrowAngle(marker)))});
    std::ranges::sort(seen, {}, [](const auto& entry) { return entry.second; });
    ASSERT_EQ(seen.size(), 3u) << "the keeper stands on the right edge, on screen";
    EXPECT_EQ(seen[0], (std::pair{Vect2{1.0f, 0.5f}, -45.0f}));
    EXPECT_EQ(seen[1], (std::pair{Vect2{0.5f, 1.0f}, 45.0f}));
    EXPECT_EQ(seen[2], (std::pair{Vect2{0.0f, 0.5f}, 135.0f}));

    sentry.GetCombat()->SetDeadWithoutEvent();
    play.Screen().FrameUpdate(0.0f, kView);
    EXPECT_EQ(Markers().size(), 2u) << "gone the frame it dies";
    play.Screen().FrameUpdate(0.0f, {{0.0f, 0.0f}, {0.0f, 720.0f}});
    EXPECT_TRUE(Markers().empty()) << "a view of no size places nothing";
}

TEST_F(AlertMarkersTest, ATrackedItemHasAMarkerUntilItDiesAndThenLeavesTheSet)
{
    Sim::cSimulation& simulation = play.Game().GetSimulation();
    Sim::cGameItem& guard = play.game.Item("keeper");
    guard.GetPhysics()->SetPosition({3000.0f, 60.0f}, false);
    simulation.SendEvent(Sim::cGenericEvent(simulation, guard.GetId(), {}, cHashedString{0xE5DAFDDA}));
    simulation.SendEvent(Sim::cGenericEvent(simulation, Sim::kNoItem, {}, cHashedString{0xE5DAFDDA}));
    play.Screen().FrameUpdate(0.0f, kView);
    EXPECT_EQ(play.Screen().GetAlertMarkers().Tracked(), (std::set<Sim::ItemId>{guard.GetId()}));
    ASSERT_EQ(Markers().size(), 1u);
    EXPECT_EQ(Markers()[0].x, 1.0f);

    guard.GetCombat()->SetDeadWithoutEvent();
    play.Screen().FrameUpdate(0.0f, kView);
    EXPECT_TRUE(play.Screen().GetAlertMarkers().Tracked().empty());
    EXPECT_TRUE(Markers().empty());
}

} // namespace
