#include "support/app/AppWalk.h"
#include "support/game/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

/// The screens in that order, with any others between them.
bool ShowsInOrder(const std::vector<std::string>& shown, const std::vector<std::string>& wanted)
{
    auto next = shown.begin();
    for (const std::string& layout : wanted)
    {
        next = std::find(next, shown.end(), layout);
        if (next == shown.end())
            return false;
        ++next;
    }
    return true;
}

/// The network announces itself at the error level, with an empty line after.
bool IsNetworkBanner(const std::string& line)
{
    return line.empty() || line == "######## Network initialized! ###########";
}

std::vector<std::string> ErrorsButProgress(const LogCapture& log)
{
    std::vector<std::string> errors;
    std::ranges::copy_if(log.errors, std::back_inserter(errors),
                         [](const std::string& line) { return !IsProgressReport(line) && !IsNetworkBanner(line); });
    return errors;
}

TEST(WholeApp, APlayerGoesFromTheTitleThroughTheShopIntoTheLevelAndPausesAndQuitsToTheTitle)
{
    AppFolder folder;
    WholeApp app(folder);
    ASSERT_TRUE(AppWalk::ReachTheTitle(app));
    ASSERT_TRUE(AppWalk::OpenTheMainMenu(app));
    ASSERT_TRUE(AppWalk::OpenTheLevelSelect(app));
    ASSERT_TRUE(AppWalk::ChooseTheLevel(app));
    ASSERT_TRUE(AppWalk::WaitFor(app, "shop.dulo"));
    ASSERT_TRUE(AppWalk::PassTheShopAndLoadout(app));
    EXPECT_TRUE(app.IsActive("campaignscreen.dulo")) << app.DescribeScreens();
    app.Run(120);
    ASSERT_TRUE(AppWalk::Pause(app));
    ASSERT_TRUE(AppWalk::QuitToTheTitle(app));

    EXPECT_TRUE(ShowsInOrder(app.Shown(),
                             {"introscreen.dulo", "titlescreen.dulo", "MainMenuScreen.dulo", "GammaSettingsDialog.dulo",
                              "levelselectscreen.dulo", "LoadingScreen.dulo", "shop.dulo", "loadout.dulo",
                              "campaignscreen.dulo", "PauseDialog.dulo", "ModalDialog.dulo", "titlescreen.dulo"}))
        << testing::PrintToString(app.Shown());
    EXPECT_EQ(app.App().GetState(), AppState::FrontEnd);
    EXPECT_EQ(ErrorsButProgress(app.Log()), std::vector<std::string>());
    EXPECT_EQ(MissingIn(app.Log()), std::vector<std::string>());
}

} // namespace
