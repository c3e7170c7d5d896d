#include "presentation/cinematics/Choreographer.h"
#include "screens/campaign/GameScreenOverlay.h"
#include "screens/campaign/base/PlayStage.h"
#include "screens/frontend/FrontEndStage.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"
#include "support/gpu/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{

constexpr float kBody = 30.0f; // The player's centre above his feet.
constexpr Vect2 kShortOfTheLamp{650.0f, 500.0f};

/// The counting house under its campaign screen and its real overlay.
struct CountingHouseCardsTest : testing::Test
{
    CountingHouseCardsTest()
    {
        play.host->MakeGlobalScreens();
        Presentation::Choreographer::Instance().Skip();
        play.Frames(5);
    }

    GameScreenOverlay& Overlay() const { return play.Screen().GetOverlay(); }
    /// Where the widget stands on the screen, in its units.
    static AABB Box(const UI::Widget& widget) { return Box(*widget.GetInstance()); }
    static AABB Box(const UI::WidgetInstance& widget)
    {
        const Vect2 half = widget.GetSize() * 0.5f;
        return {widget.GetAbsolutePosition() - half, widget.GetAbsolutePosition() + half};
    }
    void PutPlayerAt(Vect2 feet)
    {
        play.Game().GetSimulation().GetPlayerItem()->GetPhysics()->SetPosition({feet.x, feet.y + kBody}, false);
        play.Frames(5);
    }
    /// With VANTOREL_PICTURES set to a folder, what the player sees now, for looking at.
    void Snapshot(const char* name)
    {
        const char* folder = std::getenv("VANTOREL_PICTURES");
        if (!folder)
            return;
        play.game.SetUIDraw([this](float dt, const Replay::sReplayPacket* packet) { play.host->Render(dt, packet); });
        play.game.Render();
        Picture::OfWindow().SavePng(std::string(folder) + "/" + name + ".png");
        play.game.SetUIDraw({});
    }

    PlayStage play{"countinghouse", TestGame::Start::ByCaller};
};

TEST_F(CountingHouseCardsTest, TheTitleShowsAtTheFirstStartOnlyAndTheLampTipNearTheLamp)
{
    HudTitles& titles = Overlay().GetTitles();
    HudTip& tip = Overlay().GetTip();
    ASSERT_TRUE(titles.titleGrp.IsVisible());
    EXPECT_EQ(titles.txt1.GetText().ToUtf8(), "The Counting House");
    const UI::WidgetInstance& objective = FrontEndStage::Find(play.Screen(), "objective");
    ASSERT_TRUE(objective.IsVisible());
    EXPECT_FALSE(Box(titles.txt1).Intersects(Box(objective))) << "the title stands clear of the objective's notice";
    EXPECT_FALSE(tip.panel.IsVisible());

    PutPlayerAt(kShortOfTheLamp);
    ASSERT_TRUE(tip.panel.IsVisible());
    EXPECT_EQ(tip.tipTxt.GetText().ToUtf8(), "The doorman sees the scaffold only while the lamp burns.");
    play.Frames(60);
    EXPECT_FALSE(Box(tip.panel).Intersects(Box(FrontEndStage::Find(play.Screen(), "activeItemGrp.activeItemTxt"))))
        << "the tip stands clear of the name of the item in hand";
    Snapshot("countinghouse_cards");

    play.Frames(6 * 60);
    EXPECT_FALSE(titles.titleGrp.IsVisible()) << "faded out";
    EXPECT_FALSE(tip.panel.IsVisible()) << "slid out";
    play.Game().GetSimulation().GetPlayerItem()->GetCombat()->SetDeadWithoutEvent();
    play.Frames(LocalGame::kTicksBeforeRestore + 30);
    ASSERT_FALSE(play.Game().GetSimulation().GetPlayerItem()->IsDead()) << "restored";
    EXPECT_FALSE(titles.titleGrp.IsVisible()) << "not again at a restore";
}

} // namespace
