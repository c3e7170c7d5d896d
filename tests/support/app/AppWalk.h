#pragma once

#include "support/app/WholeApp.h"

#include <gtest/gtest.h>

#include <string_view>

/// The steps that a player takes from the keyboard, each given to the program as it is and done once its screen
/// shows. Each says what the program shows when it does not get there.
namespace AppWalk
{

/// The intro has handed over to the title.
testing::AssertionResult ReachTheTitle(WholeApp& app);
/// From the title.
testing::AssertionResult OpenTheMainMenu(WholeApp& app);
/// From the main menu: the campaign, with the question of the gamma that comes before the first one answered.
testing::AssertionResult OpenTheLevelSelect(WholeApp& app);
/// From the level select, its first level.
testing::AssertionResult ChooseTheLevel(WholeApp& app);
/// From the loading screen: leaves the shop and the loadout as they come, and waits for play with the HUD.
testing::AssertionResult PassTheShopAndLoadout(WholeApp& app);
/// In play.
testing::AssertionResult Pause(WholeApp& app);
/// From the pause menu, by its quit and the question's yes.
testing::AssertionResult QuitToTheTitle(WholeApp& app);

/// Taps `step` until the focus is on `widget`; whether it got there.
bool MoveFocusTo(WholeApp& app, std::string_view widget, Platform::KeyCode step);
/// Waits for a screen, and says which screens show when it does not come.
testing::AssertionResult WaitFor(WholeApp& app, std::string_view layout, int frames = WholeApp::kPatience);

} // namespace AppWalk
