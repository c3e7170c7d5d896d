#include "input/InputThread.h"
#include "screens/campaign/GameScreen.h"
#include "screens/frontend/UIHost.h"
#include "sim/core/LevelStartParams.h"
#include "support/LogCapture.h"
#include "support/screens/TestAppFlow.h"
#include "ui/toolkit/UITestSupport.h"
#include "ui/widgets/Button.h"
#include "util/Message.h"

#include <gtest/gtest.h>

namespace
{

using Input::EventKind;

class UIHostPlay : public testing::Test
{
protected:
    UIHostPlay()
    {
        InstallLayout(files, "gamescreenoverlay.dulo", "");
        InstallLayout(files, "campaignscreen.dulo", "");
        InstallLayout(files, "menu.dulo", R"(button{ name = "ok", at = { 0.5, 0.5 }, size = { 0.2, 0.2 } })");
    }

    void Send(MessageType type, const Input::sInputEvent& event = {})
    {
        sMessage message(type);
        message.SetPayload(event);
        host.OnMessage(message);
    }

    void Point(EventKind kind, Vect2 at)
    {
        Send(MessageType::InputEvent, {.kind = kind,
                                       .key = 1,
                                       .pointerX = static_cast<std::int32_t>(at.x * 1280.0f),
                                       .pointerY = static_cast<std::int32_t>((1.0f - at.y) * 720.0f)});
    }

    LogCapture log;
    TestFiles files;
    TestAppFlow app; // Whose bus the screens listen on.
    Input::cInputThreadPC input{app.bus};
    cUIHost host{input};
    UI::cScreenManager& manager = host.GetManager();
};

TEST_F(UIHostPlay, InputReachesTheScreensAndTheOverlayShowCancelsPresses)
{
    UI::Form menu(manager);
    menu.LoadScreen("menu.dulo");
    manager.ActivateForm(menu.GetScreenId());
    manager.Update(0.0f);
    UI::Button ok;
    ASSERT_TRUE(menu.BindWidget(ok, "ok"));
    int clicks = 0;
    ok.onClick = [&](UI::Button&, const Input::sInputEvent&) { ++clicks; };

    Point(EventKind::PointerPress, {0.5f, 0.5f});
    Point(EventKind::PointerRelease, {0.5f, 0.5f});
    EXPECT_EQ(clicks, 1);

    Point(EventKind::PointerPress, {0.5f, 0.5f});
    Send(MessageType::OverlayActivated);
    Point(EventKind::PointerRelease, {0.5f, 0.5f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIHostPlay, ACampaignLevelsGameScreenBringsItsOverlayAndLetsInputThrough)
{
    std::string trace;
    TraceForm menu(manager, "menu.dulo", trace, "M");
    manager.ActivateForm(menu.GetScreenId());
    sLevelStartParams params;
    params.kind = GameKind::Campaign;
    host.MakeGameScreen(params);
    cGameScreen* screen = host.GetGameScreen();
    ASSERT_NE(screen, nullptr);
    manager.DeactivateAll();
    manager.ActivateForm(screen->GetScreenId());
    host.Update(0.0f);
    EXPECT_EQ(trace, "M+ M- ");
    ASSERT_EQ(manager.GetActiveScreens().size(), 2u);
    const UI::Screen& overlay = *manager.GetActiveScreens().back();
    EXPECT_EQ(overlay.GetDefinition().GetName(), "gamescreenoverlay.dulo");
    EXPECT_FALSE(overlay.IsModal());

    host.OnPlayEnded();
    host.Update(0.0f);
    EXPECT_TRUE(manager.GetActiveScreens().empty());
    params.kind = GameKind::Sandbox;
    host.MakeGameScreen(params);
    EXPECT_EQ(host.GetGameScreen(), screen) << "one game screen until the next loading screen";
}

TEST_F(UIHostPlay, TheSoundTableReloadsAndTheGlyphSourcesFollowTheDevices)
{
    files.Write("uisounds.lua", R"(Sounds = { { event = "navigate", sound = "tovak/GUI/navigate" } })");
    EXPECT_EQ(manager.GetSounds().Find("navigate"_hash), nullptr);
    Send(MessageType::ReloadUISounds);
    ASSERT_NE(manager.GetSounds().Find("navigate"_hash), nullptr);

    Send(MessageType::ControllersChanged);
    EXPECT_EQ(manager.GetButtonGlyphSource(), nullptr) << "keyboard and mouse";
    EXPECT_EQ(manager.GetLabelGlyphSource(), &input.GetCurrentController());
}

} // namespace
