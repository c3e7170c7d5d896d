#include "presentation/cinematics/Choreographer.h"
#include "profile/ProfileManager.h"
#include "screens/campaign/GameScreenOverlay.h"
#include "screens/campaign/base/PlayStage.h"
#include "screens/frontend/CommentaryScreen.h"
#include "screens/frontend/FrontEndStage.h"
#include "screens/frontend/UnlockAcquiredScreen.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"
#include "sound/FenkSound.h"
#include "support/game/Pilot.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using Input::EventKind;
using Input::GameControl;
using Input::KeyId;

constexpr float kBody = 30.0f; // The player's centre above his feet.

/// The foundry under its campaign screen, past its opening, with the player put where its pickups are.
struct FoundryPickupsTest : testing::Test
{
    FoundryPickupsTest()
    {
        play.host->MakeGlobalScreens();
        Presentation::Choreographer::Instance().Skip();
        play.Frame();
    }

    Sim::cGameItem* Find(const char* name) const
    {
        return play.Game().GetSimulation().GetRegistry().FindByTag(cHashedString(name));
    }
    void PutPlayerAt(Vect2 feet)
    {
        play.Game().GetSimulation().GetPlayerItem()->GetPhysics()->SetPosition({feet.x, feet.y + kBody}, false);
        play.Frames(5);
    }
    KeyId KeyFor(GameControl control) const
    {
        for (std::uint32_t key = 1; key < 160; ++key)
            if (play.input->GetControlForInputEvent({.kind = EventKind::KeyRelease, .key = key}) == control)
                return KeyId(key);
        throw std::runtime_error("no key is bound to the control");
    }
    void Press(GameControl control, int frames)
    {
        play.Key(EventKind::KeyPress, KeyFor(control));
        play.Frames(3);
        play.Key(EventKind::KeyRelease, KeyFor(control));
        play.Frames(frames);
    }

    PlayStage play;
    ProfileManager profiles{play.bus};
    /// The stage's game has no controller of its own: the pilot's record goes in by the game's step.
    Pilot pilot{play.Game().GetSimulation(), [this](const Input::sControllerState& record) {
                    play.game.Step(record);
                    play.host->Update(PlayStage::kFrame);
                }};
};

TEST_F(FoundryPickupsTest, EachScrollIsTakenByHandAndTheFirstQueuesItsNarration)
{
    for (const char* scroll : {"scroll_founder", "scroll_furnace", "scroll_ledger"})
    {
        SCOPED_TRACE(scroll);
        Sim::cGameItem* item = Find(scroll);
        ASSERT_TRUE(item);
        PutPlayerAt(item->GetPosition());
        pilot.Tap(GameControl::Use).Wait(30);
        EXPECT_FALSE(Find(scroll)) << "taken";
    }
    ASSERT_TRUE(FenkSound::Exists());
    EXPECT_TRUE(FenkSound::Instance().HasQueuedEvent("tovak/HUD/Scroll_Founder"));

    const auto edge = [](const UI::Form& form, const char* path, float side) {
        const UI::WidgetInstance& widget = FrontEndStage::Find(form, path);
        return widget.GetAbsolutePosition().y + side * widget.GetSize().y / 2;
    };
    EXPECT_GE(edge(play.Screen(), "unlock", -1), edge(play.Screen().GetOverlay(), "captionTxt", 1))
        << "the caption line stands under the scroll's notice";
}

TEST_F(FoundryPickupsTest, AFewStepsInTheMapHintHoldsTheGameUntilTheMapOpens)
{
    PutPlayerAt({600.0f, 500.0f});
    UnlockAcquiredScreen& notice = play.Screen().GetUnlockNotice();
    ASSERT_TRUE(notice.IsScreenActive());
    EXPECT_TRUE(play.Game().IsPaused());
    play.ReleaseControl(GameControl::Map);
    play.Frame();
    EXPECT_FALSE(notice.IsScreenActive());
}

TEST_F(FoundryPickupsTest, BothCommentaryPointsShowTheirPopup)
{
    // The profile came after the screen's activation, which would have set the switch from its settings.
    play.Game().GetSimulation().SetCommentaryEnabled(true);
    for (const char* point : {"foundry_street", "foundry_workshop"})
    {
        SCOPED_TRACE(point);
        Sim::cGameItem* item = Find(point);
        ASSERT_TRUE(item);
        PutPlayerAt(item->GetPosition());
        // The player finishes his last use once the game runs again: only then is a new one taken.
        pilot.Wait(10).Tap(GameControl::Use, 3).Wait(30);
        CommentaryScreen& popup = play.Screen().GetCommentaryPopup();
        ASSERT_TRUE(popup.IsScreenActive());
        EXPECT_TRUE(play.Game().IsPaused());
        // Nothing is focused at first: the first jump focuses accept, the second clicks it.
        Press(GameControl::Jump, 1);
        Press(GameControl::Jump, 5);
        ASSERT_FALSE(popup.IsScreenActive());
    }
}

} // namespace
