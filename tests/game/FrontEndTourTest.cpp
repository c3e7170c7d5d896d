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

/// The menus played from the keyboard, each step waiting for the screen manager to report it.
class FrontEndTour : public GameOnDisplay
{
protected:
    /// The no of a yes-or-no question in the window of 1280 by 720.
    static constexpr int kQuestionNoX = 755, kQuestionNoY = 453;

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

    /// What the loading screens logged as they opened, from a point of the log on.
    std::vector<std::string> LoadingScreensFrom(std::size_t from) const
    {
        constexpr std::string_view kOpened = "cLoadingScreen::OnActivated -- ";
        std::vector<std::string> shown;
        const std::string log = Log().substr(from);
        for (const std::string_view line : Util::Split(log, "\r\n"))
            if (const std::size_t at = line.find(kOpened); at != line.npos)
                shown.emplace_back(line.substr(at + kOpened.size()));
        return shown;
    }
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
    Tap("Down", 3);
    ASSERT_TRUE(Opens("Return", "HelpOptionsDialog")) << Log();
    for (const char* layout : {"HowToPlayScreen", "ControlsScreen", "SettingsDialog"})
    {
        ASSERT_TRUE(Opens("Return", layout)) << Log();
        ASSERT_TRUE(Press("Escape", Deactivated(layout))) << Log();
        Tap("Down", 1);
    }
    ASSERT_TRUE(Opens("Return", "CreditsScreen")) << Log();
    SkipTheCredits("CreditsScreen");
    ASSERT_TRUE(Press("Escape", Deactivated("HelpOptionsDialog"))) << Log();

    // About, below Help, opens with its credits focused.
    Tap("Down", 1);
    ASSERT_TRUE(Opens("Return", "AboutDialog")) << Log();
    ASSERT_TRUE(Opens("Return", "CreditsScreen")) << Log();
    SkipTheCredits("CreditsScreen");
    ASSERT_TRUE(Press("Escape", Deactivated("AboutDialog"))) << Log();

    Tap("Down", 3);
    ASSERT_TRUE(Opens("Return", "ModalDialog")) << Log();
    Tap("Return");
    EXPECT_EQ(game.Wait(), 0) << Log();
    EXPECT_EQ(Errors(), std::vector<std::string>());
    EXPECT_EQ(Missing(), std::vector<std::string>());
}

TEST_F(FrontEndTour, TheFoundryStandsStillUnderItsPauseShowsItsMapAndCommentaryNoticesAndRestartsWithoutTheShop)
{
    Process game = Start("ALSOFT_DRIVERS=null", "-level foundry");
    ASSERT_TRUE(Eventually([&] { return HasLogged("Cinematic \"opening\" is finished."); })) << Log();
    ASSERT_TRUE(ShowsANewPicture());

    // The scrolls, the fourth entry, open over the pause and close again while the game waits under both.
    ASSERT_TRUE(Opens("Escape", "PauseDialog")) << Log();
    Tap("Down", 3);
    ASSERT_TRUE(Opens("Return", "Scrolls")) << Log();
    ASSERT_TRUE(Press("Escape", Deactivated("Scrolls"))) << Log();
    ASSERT_TRUE(Press("Escape", Deactivated("PauseDialog"))) << Log();

    ASSERT_NO_FATAL_FAILURE(FindTheMap());
    ASSERT_NO_FATAL_FAILURE(HearTheCommentary());

    // Restart is the eighth entry while the level has commentary. No, clicked, leaves the pause menu open, and
    // Escape still closes it: the level goes on.
    ASSERT_TRUE(Opens("Escape", "PauseDialog")) << Log();
    Tap("Down", 7);
    ASSERT_TRUE(Opens("Return", "ModalDialog")) << Log();
    const std::size_t resumed = CountLogged(Deactivated("PauseDialog"));
    ASSERT_TRUE(ClickUntil(kQuestionNoX, kQuestionNoY, Deactivated("ModalDialog"))) << Log();
    ASSERT_TRUE(Press("Escape", Deactivated("PauseDialog"))) << Log();
    EXPECT_EQ(CountLogged(Deactivated("PauseDialog")), resumed + 1) << "the answer closed the question alone";

    // Again, and the question has No focused.
    ASSERT_TRUE(Opens("Escape", "PauseDialog")) << Log();
    Tap("Down", 7);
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

    const std::vector<unsigned long> paused = PauseTicks("paused");
    EXPECT_EQ(paused, PauseTicks("resumed")) << "no tick runs while the pause menu is open";
    ASSERT_EQ(paused.size(), 3u) << Log();
    EXPECT_LT(paused[0], paused[1]) << "the game ran between the first two";
    EXPECT_LT(paused[1], paused[2]) << "the game ran on after the question's no";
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
