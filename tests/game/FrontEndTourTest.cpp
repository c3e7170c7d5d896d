#include "contentbuild/core/ContentBuilder.h"
#include "contentbuild/level/LevelCompiler.h"
#include "game/GameOnDisplay.h"
#include "util/FileSystem.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace
{

/// The menus played from the keyboard, each step waiting for the screen manager to report it.
class FrontEndTour : public GameOnDisplay
{
protected:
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
