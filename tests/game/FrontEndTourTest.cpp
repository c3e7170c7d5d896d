#include "contentbuild/core/ContentBuilder.h"
#include "contentbuild/level/LevelCompiler.h"
#include "game/GameOnDisplay.h"
#include "util/FileSystem.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace
{

std::string Activating(const std::string& layout)
{
    return "-- Activating form '" + layout + ".dulo'";
}

std::string Deactivated(const std::string& layout)
{
    return "-- Deactivated form '" + layout + ".dulo'";
}

/// The menus played from the keyboard, each step waiting for the screen manager to report it.
class FrontEndTour : public GameOnDisplay
{
protected:
    /// Each screen that opens shows more than a blank, and not the last picture seen.
    bool ShowsANewPicture()
    {
        const bool shown = Eventually([&] {
            const std::vector<std::string> now = SampleScreen();
            return !IsBlank(now) && ChangedFrom(now);
        });
        lastSeen = SampleScreen();
        return shown;
    }

    /// One press and release, then the log line that it brings.
    bool Press(const char* key, const std::string& line)
    {
        const std::size_t before = CountLogged(line);
        Tap(key);
        return Eventually([&] { return CountLogged(line) > before; });
    }

    /// Again only when nothing came of a press for a long while: one made before the window had the focus is lost,
    /// and a second one that arrives would act on the screen that the first one opened.
    static bool PressUntil(const char* key, const std::function<bool()>& done)
    {
        for (int attempt = 0; attempt < 8; ++attempt)
        {
            Tap(key);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
            while (std::chrono::steady_clock::now() < deadline)
            {
                if (done())
                    return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        return false;
    }

    bool Opens(const char* key, const std::string& layout)
    {
        return Press(key, Activating(layout)) && ShowsANewPicture();
    }

    /// Clicks a point of the window until the line is logged once more. A click that the screen has not taken in a
    /// few seconds is made again: one more, on a screen that has gone on, lands on nothing here.
    bool ClickUntil(int x, int y, const std::string& line) const
    {
        const std::size_t before = CountLogged(line);
        for (int attempt = 0; attempt < 8; ++attempt)
        {
            Process({"xdotool", "search", "--name", "^Vantorel$", "mousemove", "--window", "%1", std::to_string(x),
                     std::to_string(y), "click", "1"})
                .Wait();
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
            while (std::chrono::steady_clock::now() < deadline)
            {
                if (CountLogged(line) > before)
                    return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        return false;
    }

    /// A few steps to the right of the start the map is found; its notice stays until the map key opens the map.
    void FindTheMap()
    {
        ASSERT_TRUE(HoldUntil("d", [&] { return HasLogged(Activating("UnlockAcquired")); })) << Log();
        ASSERT_TRUE(ShowsANewPicture());
        ASSERT_TRUE(Opens("Tab", "MapDialog")) << Log();
        EXPECT_TRUE(Eventually([&] { return HasLogged(Deactivated("UnlockAcquired")); })) << Log();
        ASSERT_TRUE(Press("Escape", Deactivated("MapDialog"))) << Log();
    }

    /// Left of the start, up to the wall, the commentary point can be used; commentary is on in fresh settings.
    void HearTheCommentary()
    {
        ASSERT_TRUE(Eventually([&] {
            FocusTheWindow();
            Process(
                {"xdotool", "keydown", "a", "sleep", "0.5", "keyup", "a", "keydown", "e", "sleep", "0.3", "keyup", "e"})
                .Wait();
            return HasLogged(Activating("CommentaryPopup"));
        })) << Log();
        ASSERT_TRUE(ShowsANewPicture());
        ASSERT_TRUE(Press("Return", Deactivated("CommentaryPopup"))) << Log();
    }

    /// The ticks that the pause menu logged as it opened ("paused") or closed ("resumed"), in order.
    std::vector<unsigned long> PauseTicks(const std::string& what) const
    {
        const std::string marker = "PauseDialog -- game " + what + " at tick ";
        const std::string log = Log();
        std::vector<unsigned long> ticks;
        for (std::size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1))
            ticks.push_back(std::stoul(log.substr(at + marker.size())));
        return ticks;
    }

    /// What the loading screens logged as they opened, from a point of the log on.
    std::vector<std::string> LoadingScreensFrom(std::size_t from) const
    {
        const std::string log = Log().substr(from);
        std::vector<std::string> shown;
        for (const std::string_view line : Util::Split(log, "\r\n"))
            if (const std::size_t at = line.find("cLoadingScreen::OnActivated -- "); at != line.npos)
                shown.emplace_back(line.substr(at + std::string_view("cLoadingScreen::OnActivated -- ").size()));
        return shown;
    }

    void Down(int times)
    {
        for (int i = 0; i < times; ++i)
            Tap("Down");
    }

    /// Skips the first movie, then the scroll, and the credits close after the second movie.
    void SkipTheCredits(const std::string& credits)
    {
        const std::size_t closed = CountLogged(Deactivated(credits));
        for (int part = 0; part < 2; ++part)
        {
            ASSERT_TRUE(Press("Escape", Activating("SkipMovieDialog"))) << Log();
            ASSERT_TRUE(Press("Return", Deactivated("SkipMovieDialog"))) << Log();
        }
        ASSERT_TRUE(Eventually([&] { return CountLogged(Deactivated(credits)) > closed; })) << Log();
    }

private:
    /// A dialog over a dark shade has few colours, but its text's edges give it more than a few.
    static bool IsBlank(const std::vector<std::string>& pixels)
    {
        return std::set(pixels.begin(), pixels.end()).size() <= 16;
    }

    bool ChangedFrom(const std::vector<std::string>& now) const
    {
        if (lastSeen.size() != now.size())
            return true;
        std::size_t changed = 0;
        for (std::size_t i = 0; i < now.size(); ++i)
            changed += now[i] != lastSeen[i];
        return changed > now.size() / 100;
    }

    std::vector<std::string> lastSeen;
};

TEST_F(FrontEndTour, EveryMenuOfTheTitleOpensAndClosesFromTheKeyboardAndExitEndsTheProgram)
{
    Process game = Start("ALSOFT_DRIVERS=null", "");
    ASSERT_TRUE(Eventually([&] { return HasLogged(Activating("introscreen")); })) << Log();
    ASSERT_TRUE(ShowsANewPicture());
    ASSERT_TRUE(Eventually([&] { return HasLogged(Activating("titlescreen")); })) << Log();
    ASSERT_TRUE(ShowsANewPicture());
    ASSERT_TRUE(PressUntil("Return", [&] { return HasLogged(Activating("MainMenuScreen")); })) << Log();
    ASSERT_TRUE(ShowsANewPicture());

    // Help is the fourth entry; its own entries run how-to-play, controls, settings and credits.
    Down(3);
    ASSERT_TRUE(Opens("Return", "HelpOptionsDialog")) << Log();
    for (const char* layout : {"HowToPlayScreen", "ControlsScreen", "SettingsDialog"})
    {
        ASSERT_TRUE(Opens("Return", layout)) << Log();
        ASSERT_TRUE(Press("Escape", Deactivated(layout))) << Log();
        Down(1);
    }
    ASSERT_TRUE(Opens("Return", "CreditsScreen")) << Log();
    SkipTheCredits("CreditsScreen");
    ASSERT_TRUE(Press("Escape", Deactivated("HelpOptionsDialog"))) << Log();

    // About, below Help, opens with its credits focused.
    Down(1);
    ASSERT_TRUE(Opens("Return", "AboutDialog")) << Log();
    ASSERT_TRUE(Opens("Return", "CreditsScreen")) << Log();
    SkipTheCredits("CreditsScreen");
    ASSERT_TRUE(Press("Escape", Deactivated("AboutDialog"))) << Log();

    Down(3);
    ASSERT_TRUE(Opens("Return", "ModalDialog")) << Log();
    Tap("Return");
    EXPECT_EQ(game.Wait(), 0) << Log();
    EXPECT_EQ(Errors(), std::vector<std::string>());
    EXPECT_EQ(Missing(), std::vector<std::string>());
}

TEST_F(FrontEndTour, TheFoundryReachedFromTheMenuPausesShowsItsMapItsNoticesAndItsBrowsersAndQuitLeadsBack)
{
    Process game = Start("ALSOFT_DRIVERS=null", "");
    ASSERT_TRUE(Eventually([&] { return HasLogged(Activating("titlescreen")); })) << Log();
    ASSERT_TRUE(PressUntil("Return", [&] { return HasLogged(Activating("MainMenuScreen")); })) << Log();
    // Single player is the first entry; the level select opens on the foundry with Play focused.
    ASSERT_TRUE(Opens("Return", "levelselectscreen")) << Log();
    ASSERT_TRUE(Press("Return", Activating("shop"))) << Log();
    // Done in the shop, then the loadout's button, which skips each slot and at the last is Done; both ask first.
    ASSERT_TRUE(ClickUntil(832, 662, Activating("ModalDialog"))) << Log();
    ASSERT_TRUE(Press("Return", Activating("loadout"))) << Log();
    ASSERT_TRUE(ClickUntil(896, 677, Activating("ModalDialog"))) << Log();
    ASSERT_TRUE(Press("Return", Activating("campaignscreen"))) << Log();
    // While the opening plays, Escape would ask whether to skip it.
    ASSERT_TRUE(Eventually([&] { return HasLogged("Cinematic \"opening\" is finished."); })) << Log();
    ASSERT_TRUE(ShowsANewPicture());

    ASSERT_TRUE(Opens("Escape", "PauseDialog")) << Log();
    ASSERT_TRUE(Press("Escape", Deactivated("PauseDialog"))) << Log();
    ASSERT_TRUE(Opens("Tab", "MapDialog")) << Log();
    ASSERT_TRUE(Press("Escape", Deactivated("MapDialog"))) << Log();
    ASSERT_NO_FATAL_FAILURE(FindTheMap());
    ASSERT_NO_FATAL_FAILURE(HearTheCommentary());
    ASSERT_TRUE(Opens("Escape", "PauseDialog")) << Log();
    // The scrolls, the leaderboards and the commentary are the fourth to sixth entries, Quit the ninth.
    Down(3);
    for (const char* layout : {"Scrolls", "LeaderboardsScreen", "CommentaryGrid"})
    {
        ASSERT_TRUE(Opens("Return", layout)) << Log();
        ASSERT_TRUE(Press("Escape", Deactivated(layout))) << Log();
        Down(1);
    }
    Down(2);
    // The question has No focused.
    ASSERT_TRUE(Opens("Return", "ModalDialog")) << Log();
    Tap("Left");
    const std::size_t menus = CountLogged(Activating("MainMenuScreen"));
    ASSERT_TRUE(Press("Return", Activating("LoadingScreen"))) << Log();
    ASSERT_TRUE(Eventually([&] { return CountLogged(Activating("MainMenuScreen")) > menus; })) << Log();
    // The second pause stayed open over the three browsers, and the game ran between the two.
    const std::vector<unsigned long> paused = PauseTicks("paused");
    EXPECT_EQ(paused, PauseTicks("resumed")) << "no tick runs while the pause menu is open";
    ASSERT_EQ(paused.size(), 2u) << Log();
    EXPECT_LT(paused[0], paused[1]);
    game.Terminate();
    EXPECT_EQ(game.Wait(), 0) << Log();
    EXPECT_EQ(Errors(), std::vector<std::string>());
    EXPECT_EQ(Missing(), std::vector<std::string>());
}

TEST_F(FrontEndTour, RestartingTheFoundryShowsAnEmptyLoadingScreenThenItsOwnWithoutTheShop)
{
    Process game = Start("ALSOFT_DRIVERS=null", "-level foundry");
    ASSERT_TRUE(Eventually([&] { return HasLogged("Cinematic \"opening\" is finished."); })) << Log();
    ASSERT_TRUE(ShowsANewPicture());

    // Restart is the eighth entry while the level has commentary; the question has No focused.
    ASSERT_TRUE(Opens("Escape", "PauseDialog")) << Log();
    Down(7);
    ASSERT_TRUE(Opens("Return", "ModalDialog")) << Log();
    Tap("Left");
    const std::size_t beforeRestart = Log().size();
    ASSERT_TRUE(Press("Return", "Cinematic \"opening\" is finished.")) << Log();
    // The reload's screen shows nothing of the level; the load's shows the catalogue's picture (the foundry names
    // no movie there), and a restart offers no shop.
    EXPECT_EQ(LoadingScreensFrom(beforeRestart),
              (std::vector<std::string>{"movie '', background '', no shop",
                                        "movie '', background 'levelselect_city.tex', no shop"}));
    EXPECT_EQ(Log().find(Activating("shop"), beforeRestart), std::string::npos);
    game.Terminate();
    EXPECT_EQ(game.Wait(), 0) << Log();
    EXPECT_EQ(Errors(), std::vector<std::string>());
    EXPECT_EQ(Missing(), std::vector<std::string>());
}

TEST_F(FrontEndTour, ALevelThatNoCampaignListsEndsOnTheSandboxResultsWhoseButtonLeadsToTheMenu)
{
    Util::SaveFile("content/levels/porch.level.lua", R"(
        solid{ rect = { 0, 0, 1280, 200 } }  item{ type = "exit", at = { 500, 200 } }
        checkpoint{ initial = true, Name = "start", SpawnLocation = { 380, 230 } })");
    const ContentBuild::sCompiler compilers[] = {{".level.lua", ContentBuild::CompileLevel}};
    ASSERT_TRUE(
        ContentBuild::BuildContent({files.Root() / "content", files.Root() / "data-pc"}, compilers).errors.empty());

    Process game = Start("ALSOFT_DRIVERS=null", "-level porch");
    ASSERT_TRUE(HoldUntil("d", [&] { return HasLogged(Activating("PostGameScreen")); })) << Log();
    ASSERT_TRUE(ShowsANewPicture());
    // Back from play, the title opens its menu at once.
    ASSERT_TRUE(Opens("Return", "MainMenuScreen")) << Log();
    EXPECT_TRUE(HasLogged(Activating("titlescreen")));
    game.Terminate();
    EXPECT_EQ(game.Wait(), 0) << Log();
    EXPECT_EQ(Errors(), std::vector<std::string>());
}

TEST_F(FrontEndTour, InFullScreenDamagedProgressIsAskedAboutUntilAnsweredAndThenTheGamma)
{
    std::filesystem::create_directories(files.Root() / "store/remote/users");
    std::ofstream(files.Root() / "store/remote/users/savegame.sav", std::ios::binary) << "not a whole save";

    Process game = Start("ALSOFT_DRIVERS=null", "", false);
    ASSERT_TRUE(Eventually([&] { return HasLogged(Activating("titlescreen")); })) << Log();
    ASSERT_TRUE(PressUntil("Return", [&] { return HasLogged(Activating("MainMenuScreen")); })) << Log();
    ASSERT_TRUE(ShowsANewPicture());
    const std::size_t failedLoads = CountLogged("\tLoad failed.");
    ASSERT_TRUE(Opens("Return", "saveloaddialog")) << Log();
    ASSERT_TRUE(Eventually([&] { return CountLogged("\tLoad failed.") > failedLoads; })) << Log();

    // Left alone, the question stays.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_FALSE(HasLogged(Deactivated("saveloaddialog")));
    EXPECT_FALSE(HasLogged(Activating("GammaSettingsDialog")));
    // Write over it: the third answer, then the first of the question that follows.
    for (const char* key : {"Right", "Return", "Left"})
        Tap(key);
    ASSERT_TRUE(Opens("Return", "GammaSettingsDialog")) << Log();
    game.Terminate();
    EXPECT_EQ(game.Wait(), 0) << Log();
}

} // namespace
