#include "input/KeyboardInputController.h"
#include "profile/ProfileManager.h"
#include "rendering/device/Graphics.h"
#include "session/AppFlow.h"
#include "sound/FenkSound.h"
#include "support/app/AppWalk.h"
#include "support/app/SmallWindow.h"

#include <gtest/gtest.h>

namespace
{

using Input::GameControl;

float MusicVolume()
{
    float volume = -1.0f;
    FenkSound::Instance().GetCategoryVolume("music", volume);
    return volume;
}

const Input::ControlBindings& KeyboardBindings(WholeApp& app)
{
    return app.App().GetInput().GetKeyboardController().GetBindings();
}

/// What the settings screen would have stored: quieter music, a brighter picture and jump on another key.
ProfileSettings ChangedSettings(WholeApp& app)
{
    ProfileSettings settings = ProfileManager::Instance().MakeDefaultSettings();
    settings.musicVolume = 0.3f;
    settings.gamma = 0.8f;
    settings.bindings[GameControl::Jump] = {Input::BindingSource::Keyboard, 'J'};
    EXPECT_NE(settings.bindings, KeyboardBindings(app));
    return settings;
}

TEST(WholeAppSettings, WhatTheLastRunStoredIsInForceFromTheIntroAndOnTheTitleBeforeAnyoneIsChosen)
{
    AppFolder folder(kSmallWindow);
    WholeApp app(folder);
    ASSERT_TRUE(AppWalk::ReachTheTitle(app));
    const float freshMusic = MusicVolume();
    ASSERT_GT(freshMusic, 0.0f);
    const ProfileSettings stored = ChangedSettings(app);
    ASSERT_TRUE(ProfileManager::Instance().SetSettings(0, stored));

    app.Restart();
    app.Run(1);
    ASSERT_TRUE(app.IsActive("introscreen.dulo")) << app.DescribeScreens();
    EXPECT_FLOAT_EQ(FGraphics::GetGamma(), 0.8f);
    EXPECT_EQ(KeyboardBindings(app), stored.bindings);

    ASSERT_TRUE(AppWalk::ReachTheTitle(app));
    EXPECT_EQ(app.App().GetActiveUser(), cAppFlow::kNoUser) << "the title still chooses the player";
    EXPECT_NEAR(MusicVolume(), freshMusic * 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(FGraphics::GetGamma(), 0.8f);
    EXPECT_EQ(KeyboardBindings(app), stored.bindings);
}

TEST(WholeAppSettings, AStoredRecordThatLeavesTheKeyboardNoWayToMoveOrPauseStartsWithTheKeyboardsKeys)
{
    AppFolder folder(kSmallWindow);
    WholeApp app(folder);
    ASSERT_TRUE(AppWalk::ReachTheTitle(app));
    // A pad's bindings, as a settings screen accepted from the pad once stored them.
    ProfileSettings stored = ProfileManager::Instance().MakeDefaultSettings();
    stored.bindings = app.App().GetInput().GetController(0).GetDefaultBindings();
    stored.musicVolume = 0.3f;
    ASSERT_TRUE(ProfileManager::Instance().SetSettings(0, stored));

    app.Log().Clear();
    app.Restart();
    ASSERT_TRUE(AppWalk::ReachTheTitle(app));
    EXPECT_EQ(KeyboardBindings(app), Input::KeyboardDefaultBindings());
    ASSERT_TRUE(AppWalk::OpenTheMainMenu(app));
    EXPECT_EQ(KeyboardBindings(app), Input::KeyboardDefaultBindings()) << "once the player is chosen too";
    EXPECT_EQ(app.Log().Count("'users/settings.sav' binds no key to moving or to pausing"), 1);
    ProfileSettings read;
    ASSERT_TRUE(ProfileManager::Instance().GetSettings(read));
    EXPECT_EQ(read.musicVolume, 0.3f) << "the rest of the record stands";
}

} // namespace
