#include "game/GameOnDisplay.h"
#include "util/StringUtil.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace
{

std::size_t CountChanged(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    std::size_t changed = before.size() == after.size() ? 0 : after.size();
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        changed += before[i] != after[i];
    return changed;
}

/// The program as a new player meets it, from the keyboard alone: each step waits for the screen manager's line, and
/// each screen is looked at once it holds still.
class Walk : public GameOnDisplay
{
protected:
    /// A new picture, once its fades and slides have run, kept under its name in the folder that VANTOREL_PICTURES
    /// names, if any.
    bool Shows(const char* name)
    {
        if (!ShowsANewPicture() || !Settles())
            return false;
        if (const char* folder = std::getenv("VANTOREL_PICTURES"))
            Screenshot().SavePng(Util::Format("%s/%02d-%s.png", folder, ++kept, name));
        return true;
    }

    /// A step of the loadout: the same panels lit differently.
    bool NextLoadoutStep(const char* name)
    {
        Tap("Down");
        Tap("Return");
        return Shows(name);
    }

private:
    /// Two looks a fifth of a second apart that differ in less than a third: a fade changes every pixel, while the
    /// title's drifting fog changes a fifth of them.
    bool Settles()
    {
        return Eventually([&] {
            const std::vector<std::string> before = SampleScreen();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            lastSeen = SampleScreen();
            return !IsBlank(lastSeen) && CountChanged(before, lastSeen) < lastSeen.size() / 3;
        });
    }

    int kept = 0;
};

TEST_F(Walk, FromTheIntroThroughTheFoundryWithItsPauseMapAndBrowsersBackToTheTitleAndOut)
{
    Process game = Start("ALSOFT_DRIVERS=null", "");
    ASSERT_TRUE(Eventually([&] { return HasLogged(Activating("introscreen")); })) << Log();
    ASSERT_TRUE(Shows("intro"));
    ASSERT_TRUE(Eventually([&] { return HasLogged(Activating("titlescreen")); })) << Log();
    ASSERT_TRUE(Shows("title"));
    ASSERT_TRUE(PressUntil("Return", [&] { return HasLogged(Activating("MainMenuScreen")); })) << Log();
    ASSERT_TRUE(Shows("menu"));

    // Single player on a new machine: no progress to load, a new game, and the campaign's levels.
    ASSERT_TRUE(Press("Return", Activating("levelselectscreen"))) << Log();
    EXPECT_TRUE(HasLogged(Deactivated("saveloaddialog")));
    ASSERT_TRUE(Shows("levelselect"));

    // The loading screen opens the shop, whose done, clicked, asks first; the loadout has a step for each slot.
    ASSERT_TRUE(Press("Return", Activating("shop"))) << Log();
    EXPECT_TRUE(HasLogged(Activating("LoadingScreen")));
    ASSERT_TRUE(Shows("shop"));
    ASSERT_TRUE(ClickUntil(832, 662, Activating("ModalDialog")) && Shows("shopdone")) << Log();
    ASSERT_TRUE(Press("Return", Activating("loadout")) && Shows("loadout")) << Log();
    Tap("Down");
    Tap("Right");
    Tap("Return");
    ASSERT_TRUE(Shows("loadout-gadget"));
    ASSERT_TRUE(NextLoadoutStep("loadout-second-gadget"));
    const std::size_t dialogs = CountLogged(Activating("ModalDialog"));
    ASSERT_TRUE(NextLoadoutStep("ready"));
    EXPECT_GT(CountLogged(Activating("ModalDialog")), dialogs);
    ASSERT_TRUE(Press("Return", Activating("gamescreenoverlay"))) << Log();
    ASSERT_TRUE(Shows("opening"));
    ASSERT_TRUE(Eventually([&] { return HasLogged("Cinematic \"opening\" is finished."); })) << Log();
    ASSERT_TRUE(Shows("foundry"));

    // Escape pauses and resumes; the map opens and closes on its own key.
    ASSERT_TRUE(Press("Escape", Activating("PauseDialog")) && Shows("pause")) << Log();
    ASSERT_TRUE(Press("Escape", Deactivated("PauseDialog")) && Shows("resumed")) << Log();
    ASSERT_TRUE(Press("Tab", Activating("MapDialog")) && Shows("map")) << Log();
    ASSERT_TRUE(Press("Tab", Deactivated("MapDialog")) && Shows("mapclosed")) << Log();
    ASSERT_TRUE(Press("Tab", Activating("MapDialog")) && Shows("map-again")) << Log();
    ASSERT_TRUE(Press("Escape", Deactivated("MapDialog")) && Shows("mapclosed-again")) << Log();

    // The pause menu's scrolls, boards and commentary are its fourth to sixth entries, Quit Level its ninth, whose
    // question starts on no.
    ASSERT_TRUE(Press("Escape", Activating("PauseDialog")) && Shows("pause-again")) << Log();
    Tap("Down", 3);
    for (const std::string layout : {"Scrolls", "LeaderboardsScreen", "CommentaryGrid"})
    {
        ASSERT_TRUE(Press("Return", Activating(layout)) && Shows(layout.c_str())) << Log();
        ASSERT_TRUE(Press("Escape", Deactivated(layout)) && Shows((layout + "-closed").c_str())) << Log();
        Tap("Down");
    }
    Tap("Down", 2);
    ASSERT_TRUE(Press("Return", Activating("ModalDialog")) && Shows("quitlevel")) << Log();
    Tap("Left");
    const std::size_t menus = CountLogged(Activating("MainMenuScreen"));
    ASSERT_TRUE(Press("Return", Activating("titlescreen"))) << Log();
    ASSERT_TRUE(Eventually([&] { return CountLogged(Activating("MainMenuScreen")) > menus; })) << Log();
    ASSERT_TRUE(Shows("menu-again"));

    // Exit is the last of the main menu's.
    Tap("Down", 7);
    ASSERT_TRUE(Press("Return", Activating("ModalDialog")) && Shows("exit")) << Log();
    Tap("Return");
    EXPECT_EQ(game.Wait(), 0) << Log();
    // Neither pause, nor the browsers opened over the second, let the game run a tick.
    const std::vector<unsigned long> paused = PauseTicks("paused");
    EXPECT_EQ(paused.size(), 2u) << Log();
    EXPECT_EQ(paused, PauseTicks("resumed"));
    EXPECT_EQ(Errors(), std::vector<std::string>());
    EXPECT_EQ(Missing(), std::vector<std::string>());
}

} // namespace
