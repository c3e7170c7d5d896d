#include "presentation/cinematics/Choreographer.h"
#include "profile/ProfileManager.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/RenderState.h"
#include "screens/campaign/base/PlayStage.h"
#include "screens/frontend/CommentaryGridScreen.h"
#include "screens/frontend/CommentaryScreen.h"
#include "screens/frontend/LeaderboardsScreen.h"
#include "screens/frontend/PauseDialog.h"
#include "screens/frontend/ScrollsScreen.h"
#include "screens/frontend/UnlockAcquiredScreen.h"
#include "screens/frontend/map/MapDialog.h"
#include "sim/core/Simulation.h"
#include "sim/output/UIEvents.h"
#include "support/gpu/ReferenceImage.h"
#include "ui/WidgetInstance.h"

#include <gtest/gtest.h>

namespace
{

using Input::EventKind;
using Input::GameControl;
using Input::KeyId;

/// The foundry under its campaign screen, past its opening.
struct PauseInPlayTest : testing::Test
{
    PauseInPlayTest()
    {
        play.host->MakeGlobalScreens();
        Presentation::Choreographer::Instance().Skip();
        play.Frame();
    }

    std::uint32_t Ticks() const { return play.Game().GetSimulation().GetTickCount(); }
    PauseDialog& Pause() const { return play.Screen().GetPauseDialog(); }
    void Tap(KeyId key)
    {
        play.Key(EventKind::KeyPress, key);
        play.Key(EventKind::KeyRelease, key);
        play.Frame();
    }
    /// A click with the mouse on the form's widget.
    void Click(const UI::Form& form, const char* path)
    {
        const Vect2 at = FindIn(form, path).GetAbsolutePosition();
        for (const EventKind kind : {EventKind::PointerMove, EventKind::PointerPress, EventKind::PointerRelease})
            play.Send({.kind = kind,
                       .slot = Input::kKeyboardSlot,
                       .key = 1,
                       .pointerX = int(at.x * 1280.0f),
                       .pointerY = int((1.0f - at.y) * 720.0f)});
        play.Frame();
    }
    /// The first key that the keyboard binds to the control.
    KeyId KeyFor(GameControl control) const
    {
        for (std::uint32_t key = 1; key < 160; ++key)
            if (play.input->GetControlForInputEvent({.kind = EventKind::KeyRelease, .key = key}) == control)
                return KeyId(key);
        throw std::runtime_error("no key is bound to the control");
    }
    /// The screens of one frame over black.
    Picture Draw()
    {
        FGraphics::BeginFrame();
        FGraphics::Clear(Colour32{0, 0, 0, 255});
        play.host->Render(0.0f, nullptr);
        Picture picture = Picture::OfBackBuffer();
        FGraphics::EndFrame();
        return picture;
    }
    static UI::WidgetInstance& FindIn(const UI::Form& form, const char* path)
    {
        UI::Widget handle;
        form.BindWidget(handle, path);
        UI::WidgetInstance* instance = handle.GetInstance();
        if (!instance)
            throw std::runtime_error(std::string("no ") + path);
        return *instance;
    }

    PlayStage play;
    ProfileManager profiles{play.bus};
};

TEST_F(PauseInPlayTest, ThePauseControlOpensTheMenuOverAHeldGameAndEscapeClosesIt)
{
    play.ReleaseControl(GameControl::Pause);
    play.Frame();
    ASSERT_TRUE(Pause().IsScreenActive());
    EXPECT_FALSE(play.Screen().IsVisible());
    EXPECT_TRUE(FindIn(Pause(), "levelInfo").IsVisible());
    EXPECT_EQ(MismatchFromReference(Draw(), "screens/frontend/pause", "pause_in_play"), "");
    const std::uint32_t ticks = Ticks();
    play.Frames(10);
    EXPECT_EQ(Ticks(), ticks);

    play.TakeSounds();
    Tap(KeyId::Escape);
    EXPECT_FALSE(Pause().IsScreenActive());
    EXPECT_TRUE(play.Screen().IsVisible());
    EXPECT_EQ(play.TakeSounds(), std::vector<std::string>{"tovak/GUI/buttonclick_back"});
    play.Frames(5);
    EXPECT_GT(Ticks(), ticks);
}

TEST_F(PauseInPlayTest, TheScreensOfThePauseMenuOpenAndCloseOverIt)
{
    play.ReleaseControl(GameControl::Pause);
    play.Frame();
    // Without the platform's statistics the leaderboards answer with their notice, which OK closes with them. The
    // stage's input has not made the keyboard the current device, so the notice opens unfocused: the first Enter
    // gives OK the focus.
    const struct
    {
        const char* button;
        const UI::Form* screen;
        std::vector<KeyId> closers;
    } screens[] = {
        {"scrollsBtn", &Pause().GetScrolls(), {KeyId::Escape}},
        {"commentaryBtn", &Pause().GetCommentary(), {KeyId::Escape}},
        {"leaderboardsBtn", play.host->GetLeaderboardsScreen(), {KeyId::Enter, KeyId::Enter}},
    };
    for (const auto& entry : screens)
    {
        ASSERT_NE(entry.screen, nullptr) << entry.button;
        Click(Pause(), entry.button);
        EXPECT_TRUE(entry.screen->IsScreenActive()) << entry.button;
        for (const KeyId key : entry.closers)
            Tap(key);
        EXPECT_FALSE(entry.screen->IsScreenActive()) << entry.button;
        EXPECT_TRUE(Pause().IsScreenActive()) << entry.button;
    }
    const std::uint32_t ticks = Ticks();
    play.Frames(5);
    EXPECT_EQ(Ticks(), ticks);
}

TEST_F(PauseInPlayTest, QuitAndYesEndTheLevel)
{
    play.ReleaseControl(GameControl::Pause);
    play.Frame();
    Click(Pause(), "quitBtn");
    // The level select then offers to go on from the last checkpoint, and every scroll found is already stored.
    const std::string question = LocString::LocStringByHash(cHashedString{0xD949A768}).ToUtf8();
    EXPECT_NE(question.find("last checkpoint"), std::string::npos) << question;
    EXPECT_NE(question.find("scrolls you found are kept"), std::string::npos) << question;
    EXPECT_NE(question.find("finish"), std::string::npos) << "the results screen asks it of a finished level";
    Tap(KeyId::Left);
    Tap(KeyId::Enter);
    EXPECT_FALSE(Pause().IsScreenActive());
    EXPECT_EQ(play.flow.asked, std::vector{TestAppFlow::Asked::EndLevel});
}

/// The map that the notice opens stands over the game as the one opened in play does: the game held and its HUD
/// hidden until the map closes.
TEST_F(PauseInPlayTest, AMapHintUnlockHoldsTheGameAndHidesTheHudUntilTheMapItOpensCloses)
{
    Sim::cShowUnlockAcquiredEvent unlock;
    unlock.title = LocString::FromStringID("#unlock_scroll_founder");
    unlock.image = "scroll_founder.tex";
    unlock.forceMap = true;
    play.Screen().OnExternalEvent(unlock);
    play.Frame();
    UnlockAcquiredScreen& notice = play.Screen().GetUnlockNotice();
    ASSERT_TRUE(notice.IsScreenActive());
    EXPECT_TRUE(play.Game().IsPaused());
    EXPECT_FALSE(play.Screen().IsVisible());
    play.TakeSounds();
    play.ReleaseControl(GameControl::Map);
    play.Frame();
    EXPECT_FALSE(notice.IsScreenActive());
    ASSERT_TRUE(play.Screen().GetMapDialog().IsScreenActive());
    EXPECT_TRUE(play.Game().IsPaused()) << "the map, open now, holds the game";
    EXPECT_FALSE(play.Screen().IsVisible()) << "the HUD stays hidden under the map";
    const std::vector<std::string> sounds = play.TakeSounds();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "tovak/GUI/map_open") << "the HUD's own notices may follow it";

    play.ReleaseControl(GameControl::Map);
    play.Frame();
    EXPECT_FALSE(play.Screen().GetMapDialog().IsScreenActive());
    EXPECT_FALSE(play.Game().IsPaused());
    EXPECT_TRUE(play.Screen().IsVisible());
}

TEST_F(PauseInPlayTest, ACommentaryPickupShowsItsPopupUntilAccepted)
{
    Sim::cShowCommentaryEvent commentary;
    commentary.title = LocString::FromStringID("#commentary_design");
    commentary.text = LocString::FromStringID("#commentary_foundry_workshop");
    commentary.image = "scroll_ledger.tex";
    play.Screen().OnExternalEvent(commentary);
    play.Frame();
    CommentaryScreen& popup = play.Screen().GetCommentaryPopup();
    ASSERT_TRUE(popup.IsScreenActive());
    EXPECT_TRUE(play.Game().IsPaused());
    // Opened for the pad that the stage's input counts as current, it has nothing focused: the first use of the
    // jump key focuses accept, the second clicks it.
    Tap(KeyFor(GameControl::Jump));
    EXPECT_TRUE(popup.IsScreenActive());
    Tap(KeyFor(GameControl::Jump));
    EXPECT_FALSE(popup.IsScreenActive());
    EXPECT_FALSE(play.Game().IsPaused());
    EXPECT_TRUE(play.Screen().IsVisible());
}

} // namespace
