#include "support/app/AppWalk.h"

#include "session/AppFlow.h"

namespace AppWalk
{
namespace
{

using Platform::KeyCode;

constexpr int kFramesForAPress = 30;
constexpr int kMostSteps = 16;

/// Taps the key until the screen shows; menus ignore the keys that come while they slide in.
testing::AssertionResult TapUntil(WholeApp& app, KeyCode key, std::string_view layout)
{
    for (int tap = 0; tap < kMostSteps; ++tap)
    {
        app.TapKey(key);
        if (app.RunUntil([&] { return app.IsActive(layout); }, kFramesForAPress))
            return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "no " << layout << " after presses; " << app.DescribeScreens();
}

testing::AssertionResult AnswerYes(WholeApp& app)
{
    if (!WaitFor(app, "ModalDialog.dulo"))
        return WaitFor(app, "ModalDialog.dulo");
    if (!MoveFocusTo(app, "yesBtn", KeyCode::Left))
        return testing::AssertionFailure() << "no yes to answer; " << app.DescribeScreens();
    app.TapKey(KeyCode::Enter);
    return testing::AssertionSuccess();
}

/// A button in the row below a screen's grid or steps: down to the row, then along it.
void Press(WholeApp& app, std::string_view button)
{
    if (MoveFocusTo(app, button, KeyCode::Down) || MoveFocusTo(app, button, KeyCode::Right))
        app.TapKey(KeyCode::Enter);
}

bool IsPlaying(WholeApp& app)
{
    return app.App().GetState() == AppState::Playing && app.IsActive("gamescreenoverlay.dulo");
}

} // namespace

testing::AssertionResult WaitFor(WholeApp& app, std::string_view layout, int frames)
{
    if (app.RunUntil([&] { return app.IsActive(layout); }, frames))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no " << layout << " in " << frames << " frames; " << app.DescribeScreens();
}

bool MoveFocusTo(WholeApp& app, std::string_view widget, KeyCode step)
{
    for (int tap = 0; tap < kMostSteps && !app.IsFocused(widget); ++tap)
        app.TapKey(step);
    return app.IsFocused(widget);
}

testing::AssertionResult ReachTheTitle(WholeApp& app)
{
    if (!app.RunUntil([&] { return app.IsActive("titlescreen.dulo") && !app.IsActive("introscreen.dulo"); }))
        return testing::AssertionFailure() << "no title; " << app.DescribeScreens();
    return testing::AssertionSuccess();
}

testing::AssertionResult OpenTheMainMenu(WholeApp& app)
{
    // Back from play, the title opens its menu by itself.
    if (app.IsActive("MainMenuScreen.dulo"))
        return testing::AssertionSuccess();
    return TapUntil(app, KeyCode::Enter, "MainMenuScreen.dulo");
}

testing::AssertionResult OpenTheLevelSelect(WholeApp& app)
{
    if (!MoveFocusTo(app, "spBtn", KeyCode::Up))
        return testing::AssertionFailure() << "no campaign entry; " << app.DescribeScreens();
    app.TapKey(KeyCode::Enter);
    const auto asked = [&] {
        return app.IsActive("GammaSettingsDialog.dulo") || app.IsActive("levelselectscreen.dulo");
    };
    if (!app.RunUntil(asked))
        return testing::AssertionFailure() << "the campaign does not open; " << app.DescribeScreens();
    if (app.IsActive("GammaSettingsDialog.dulo"))
    {
        if (!MoveFocusTo(app, "acceptBtn", KeyCode::Down))
            return testing::AssertionFailure() << "no accept for the gamma; " << app.DescribeScreens();
        app.TapKey(KeyCode::Enter);
        // The gamma that the dialog starts with is low enough to be asked about.
        if (const testing::AssertionResult answered = AnswerYes(app); !answered)
            return answered;
    }
    return WaitFor(app, "levelselectscreen.dulo");
}

testing::AssertionResult ChooseTheLevel(WholeApp& app)
{
    return TapUntil(app, KeyCode::Enter, "LoadingScreen.dulo");
}

testing::AssertionResult PassTheShopAndLoadout(WholeApp& app)
{
    for (int step = 0; step < kMostSteps && !IsPlaying(app); ++step)
    {
        if (app.IsActive("ModalDialog.dulo"))
            AnswerYes(app);
        else if (app.IsActive("loadout.dulo"))
            Press(app, "nextBtn");
        else if (app.IsActive("shop.dulo"))
            Press(app, "doneBtn");
        app.RunUntil([&] { return IsPlaying(app); }, kFramesForAPress * 2);
    }
    if (!app.RunUntil([&] { return IsPlaying(app); }))
        return testing::AssertionFailure() << "no play; " << app.DescribeScreens();
    return testing::AssertionSuccess();
}

testing::AssertionResult Pause(WholeApp& app)
{
    for (int tap = 0; tap < kMostSteps && !app.IsActive("PauseDialog.dulo"); ++tap)
    {
        // Escape during a cinematic asks whether to skip it: yes.
        if (app.IsActive("SkipMovieDialog.dulo") && app.IsFocused("yesBtn"))
            app.TapKey(KeyCode::Enter);
        else
            app.TapKey(KeyCode::Escape);
        app.RunUntil([&] { return app.IsActive("PauseDialog.dulo"); }, kFramesForAPress);
    }
    return WaitFor(app, "PauseDialog.dulo", 1);
}

testing::AssertionResult QuitToTheTitle(WholeApp& app)
{
    if (!MoveFocusTo(app, "quitBtn", KeyCode::Down))
        return testing::AssertionFailure() << "no quit in the pause menu; " << app.DescribeScreens();
    app.TapKey(KeyCode::Enter);
    if (const testing::AssertionResult answered = AnswerYes(app); !answered)
        return answered;
    return ReachTheTitle(app);
}

} // namespace AppWalk
