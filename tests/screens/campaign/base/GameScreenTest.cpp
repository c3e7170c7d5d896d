#include "presentation/cinematics/Choreographer.h"
#include "screens/campaign/GameScreenOverlay.h"
#include "screens/campaign/base/PlayStage.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/output/GameEvents.h"
#include "sim/output/UIEvents.h"
#include "sim/scripting/ExplorationManager.h"
#include "sim/scripting/NestingGuard.h"
#include "ui/DuloScreen.h"
#include "ui/WidgetInstance.h"

#include <gtest/gtest.h>

namespace
{

using Input::EventKind;
using Input::GameControl;
using Input::KeyId;

struct GameScreenTest : testing::Test
{
    bool IsActive(const char* layout)
    {
        for (const UI::Screen* screen : play.host->GetManager().GetActiveScreens())
            if (screen->GetDefinition().GetName() == layout)
                return true;
        return false;
    }

    void SkipOpening()
    {
        Presentation::Choreographer::Instance().Skip();
        play.Frame();
    }

    std::uint32_t Ticks() const { return play.Game().GetSimulation().GetTickCount(); }

    PlayStage play;
};

TEST_F(GameScreenTest, ThePauseControlOpensThePauseDialogWhichHoldsTheGameUntilItCloses)
{
    SkipOpening();
    play.ReleaseControl(GameControl::Pause);
    play.Frame();
    EXPECT_TRUE(IsActive("PauseDialog.dulo"));
    EXPECT_TRUE(play.Game().IsPaused());
    const std::uint32_t ticks = Ticks();
    play.Frames(5);
    EXPECT_EQ(Ticks(), ticks);

    play.ReleaseControl(GameControl::Pause);
    play.Frames(5);
    EXPECT_FALSE(play.Game().IsPaused());
    EXPECT_GT(Ticks(), ticks);
}

TEST_F(GameScreenTest, WhileTheSkippableOpeningPlaysCancelAsksToSkipAndPauseDoesNothing)
{
    ASSERT_TRUE(Presentation::Choreographer::Instance().IsPlaying());
    play.ReleaseControl(GameControl::Pause);
    play.Frame();
    EXPECT_FALSE(IsActive("PauseDialog.dulo"));
    EXPECT_FALSE(play.Game().IsPaused());

    play.Key(EventKind::KeyPress, KeyId::Escape);
    play.Frame();
    EXPECT_TRUE(IsActive("SkipMovieDialog.dulo"));
    play.Key(EventKind::KeyRelease, KeyId::Escape);
    play.Key(EventKind::KeyPress, KeyId::Enter);
    play.Key(EventKind::KeyRelease, KeyId::Enter);
    play.Frame();
    EXPECT_FALSE(Presentation::Choreographer::Instance().IsPlaying()) << "skipped";
}

TEST_F(GameScreenTest, TheMapControlPlaysTheFailureWhileTheLevelDisablesTheMap)
{
    SkipOpening();
    play.TakeSounds();
    play.Raise(Sim::cUIGenericEvent(cHashedString{0x0C099E85}));
    EXPECT_FALSE(play.Screen().IsMapEnabled());
    EXPECT_FALSE(play.Game().GetSimulation().GetExplorationManager()->IsEnabled());
    play.ReleaseControl(GameControl::Map);
    EXPECT_EQ(play.TakeSounds(), std::vector<std::string>{"tovak/GUI/navigate_fail"});
    EXPECT_FALSE(IsActive("MapDialog.dulo"));

    play.Raise(Sim::cUIGenericEvent(cHashedString{0x137D9920}));
    EXPECT_TRUE(play.Game().GetSimulation().GetExplorationManager()->IsEnabled());
    play.ReleaseControl(GameControl::Map);
    const std::vector<std::string> sounds = play.TakeSounds();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "tovak/GUI/map_open") << "the map's objectives may announce themselves after it";
}

TEST_F(GameScreenTest, AStateLoopHaltsTheGameUntilEscapeIsReleasedAndEveryErrorShows)
{
    SkipOpening();
    Sim::cSimErrorEvent error;
    error.kind = Sim::cSimErrorEvent::kStateLoop;
    error.text = "one. ";
    play.Raise(error);
    error.text = "two.";
    play.Raise(error);
    EXPECT_EQ(std::wstring(play.Screen().GetOverlay().GetErrorText().c_str()), L"one. two.");
    const std::uint32_t ticks = Ticks();
    play.Frames(5);
    EXPECT_EQ(Ticks(), ticks);

    play.Key(EventKind::KeyRelease, KeyId::Escape);
    play.Frames(5);
    EXPECT_GT(Ticks(), ticks);
}

TEST_F(GameScreenTest, HudEventsFadeTheHudAndPinLabelsToTheWorld)
{
    SkipOpening();
    Sim::cUILabelEvent label;
    label.kind = Sim::UILabelKind::HideHud;
    label.duration = 1.0f;
    play.Raise(label);
    EXPECT_FLOAT_EQ(play.Screen().GetHudAlpha(), 1.0f);
    play.Frames(30);
    EXPECT_NEAR(play.Screen().GetHudAlpha(), 0.5f, 0.02f);
    play.Frames(40);
    EXPECT_FLOAT_EQ(play.Screen().GetHudAlpha(), 0.0f);
    label.kind = Sim::UILabelKind::ShowHud;
    label.duration = 0.0f;
    play.Raise(label);
    EXPECT_FLOAT_EQ(play.Screen().GetHudAlpha(), 1.0f);

    label.kind = Sim::UILabelKind::WorldLabel;
    label.text = LocString::FromText("Here");
    label.worldPosition = {640.0f, 360.0f};
    play.Raise(label);
    play.Screen().FrameUpdate(0.0f, {{0.0f, 0.0f}, {1280.0f, 720.0f}});
    auto& screen = dynamic_cast<UI::DuloScreen&>(*play.Screen().GetScreen());
    const UI::WidgetInstance* pinned = nullptr;
    for (const auto& root : screen.GetRoots())
        if (root->IsMadeFromTemplate())
            pinned = root.get();
    ASSERT_NE(pinned, nullptr);
    EXPECT_NEAR(pinned->GetPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(pinned->GetPosition().y, 0.5f - pinned->GetSize().y, 1e-5f);
    EXPECT_TRUE(pinned->IsVisible());

    play.Screen().FrameUpdate(0.0f, {{5000.0f, 0.0f}, {1280.0f, 720.0f}});
    EXPECT_FALSE(pinned->IsVisible()) << "wholly off screen";
    play.Screen().FrameUpdate(0.0f, {{0.0f, 0.0f}, {0.0f, 0.0f}});
    EXPECT_FALSE(pinned->IsVisible()) << "a view of no size places nothing";
}

TEST_F(GameScreenTest, TheScreenPostsTheWholePlaneAtActivationAndAViewStaysOnThePlane)
{
    std::vector<Sim::sViewRect> posted;
    const auto id = play.bus.AddListener([&](const sMessage& message) {
        if (message.type == MessageType::Viewport)
            posted.push_back(message.GetPayload<Sim::sViewRect>());
    });
    play.Screen().PostViewRect({-100.0f, 700.0f}, {2000.0f, 100.0f});
    play.bus.Dispatch();
    play.bus.RemoveListener(id);
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].origin, (Vect2{0.0f, 0.0f}));
    EXPECT_EQ(posted[0].size, (Vect2{1280.0f, 720.0f}));
    EXPECT_EQ(posted[1].origin, (Vect2{0.0f, 700.0f}));
    EXPECT_EQ(posted[1].size, (Vect2{1280.0f, 20.0f})) << "bounded by the clamped corner";
}

TEST_F(GameScreenTest, ADeadPlayerGoesBackToTheCheckpointAndAnEndedLevelAsksForItsEndOnce)
{
    SkipOpening();
    Sim::cGameItem& player = *play.Game().GetSimulation().GetPlayerItem();
    player.GetCombat()->SetDeadWithoutEvent();
    play.Frames(LocalGame::kTicksBeforeRestore + 2);
    ASSERT_NE(play.Game().GetSimulation().GetPlayerItem(), nullptr);
    EXPECT_FALSE(play.Game().GetSimulation().GetPlayerItem()->IsDead());

    play.Game().GetSimulation().EndLevel(1);
    play.Frames(10);
    EXPECT_EQ(std::ranges::count(play.flow.asked, TestAppFlow::Asked::EndLevel), 1);
}

} // namespace

namespace
{

TEST_F(GameScreenTest, TheOpeningRunsInFrameTimeUnderTheScreenAndLeavesTheGameRunning)
{
    const Presentation::Choreographer& choreographer = Presentation::Choreographer::Instance();
    play.Frames(3 * 60);
    EXPECT_TRUE(choreographer.IsPlaying()) << "four seconds long";
    play.Frames(90);
    EXPECT_FALSE(choreographer.IsPlaying());
    EXPECT_FALSE(play.Game().IsPaused());
    const std::uint32_t ticks = Ticks();
    play.Frames(10);
    EXPECT_EQ(Ticks(), ticks + 10);
}

} // namespace

namespace
{

TEST_F(GameScreenTest, ARunawayStateGraphShowsItsErrorAndHaltsTheGame)
{
    SkipOpening();
    {
        const Sim::StateLoopReportScope reporting(play.Game().GetSimulation());
        Sim::LogRunawayNesting(Sim::Nesting::RunningGraphs);
    }
    EXPECT_EQ(std::wstring(play.Screen().GetOverlay().GetErrorText().c_str()), L"You have an infinite state loop!");
    EXPECT_TRUE(play.Game().IsHalted());
    Sim::LogRunawayNesting(Sim::Nesting::RunningActions);
    EXPECT_EQ(std::wstring(play.Screen().GetOverlay().GetErrorText().c_str()), L"You have an infinite state loop!")
        << "outside a step only the log hears of it";
}

} // namespace
