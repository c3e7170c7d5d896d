#pragma once

#include "game/campaignrun/FoundryRoute.h"
#include "game/secondlevel/CountingHouseRoute.h"
#include "input/ControllerState.h"
#include "input/InputEvent.h"
#include "input/KeyIds.h"
#include "session/LevelEndRecord.h"
#include "sim/core/LevelStartParams.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CampaignPostGameScreen;
class LevelSelectScreen;
class LoadoutScreen;
class ShopScreen;
struct Picture;
class LocalGame;
namespace UI
{
class Form;
}
namespace Sim
{
class cGameItem;
class cSimulation;
} // namespace Sim

/// The campaign's road as the program takes it, with the test's clock and controller: the level select of the
/// campaign "default", the loading screen with its shop and loadout, a level under its campaign screen, the loading
/// screen of its end and the results. The screens are the game's, over its built data, and are driven by input
/// events through the UI host; what stands in for the application is the few steps between them, in its order.
/// The profile and the boards are kept in a temporary folder.
class CampaignRun
{
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    /// A first start; or one on copies of the players' and the store's folders that an earlier run kept.
    explicit CampaignRun(const std::filesystem::path& earlier = {});
    ~CampaignRun();

    /// A frame of the front end: messages, online services, screens.
    void Frame();
    /// Frames until `done`, at most `frames` of them; false when it never was.
    bool FramesUntil(const std::function<bool()>& done, int frames = 60 * 30);
    /// Frames until `done`, each drawn too, for up to 30 seconds of them: a movie runs by the frames that show it.
    /// Drawing on the processor is slow, so they are drawn as a machine that draws ten a second would draw them.
    bool DrawnFramesUntil(const std::function<bool()>& done);
    void Send(const Input::sInputEvent& event);
    void TapKey(Input::KeyId key);
    /// A left click at the centre of the form's widget.
    void Click(const UI::Form& form, const char* path);
    /// The button clicked by the keyboard, as its key release would click it while it has the focus.
    void Press(const UI::Form& form, const char* path);
    /// The text that the form's label shows.
    static std::wstring Text(const UI::Form& form, const char* path);

    /// The level select opened as the main menu opens it; a click on the level's picture's play button starts it.
    /// The choice becomes the start parameters.
    void ChooseLevel(std::string_view filename);
    /// The controls screen opened as the options open it: the slot clicked, the key pressed, and accept.
    void RebindOnTheControlsScreen(const std::string& slot, Input::KeyId key);
    /// The key that the keyboard's bindings in force give the control.
    Input::KeyId KeyFor(Input::GameControl control) const;
    /// Copies of the players' and the store's folders, as they stand, for a later start.
    void KeepPlayersFolders(const std::filesystem::path& to) const;

    /// The level select of "default", prepared as the main menu prepares it, and not shown.
    LevelSelectScreen& PrepareLevelSelect();
    /// The loading screen offers the shop: the item of that id bought, when one is named; Done and yes, then each
    /// step of the loadout, with the item of the id `wear` chosen on the step that lists it, and yes.
    void PassTheShopAndTheLoadout(std::string_view buy = {}, std::string_view wear = {});
    /// The game made from the start parameters, as the application starts play.
    void StartPlay();
    /// One tick of play with the controller's record, and the screens' frame.
    void Step(const Input::sControllerState& record);
    /// Escape over a cinematic that may be skipped, and yes to the question.
    void SkipTheCinematic();
    /// The pause menu opened by its key, the last checkpoint chosen in it, and yes to the question.
    void RestartFromTheCheckpoint();
    /// Ticks with an idle controller until the campaign screen asks to end the level; false when it never did.
    bool PlayOutTheEnd();
    /// The application's end of a level: its record, the loading screen of the end, then the results.
    void EndLevel();
    /// "next" pressed on the results that have counted up: true when it started a level, whose start becomes the
    /// start parameters.
    bool NextFromTheResults();
    bool IsTitleShown() const;
    /// The credits are among the forms shown.
    bool AreTheCreditsShown() const;
    /// The credits as a player passes them: the first movie and the scroll skipped, the last movie played out, and
    /// the notice that may follow them answered.
    void WatchTheCredits();
    /// The campaign screen and its overlay are shown, with nothing over them.
    bool IsHudOn() const;
    /// A notice of the campaign screen is showing or queued.
    bool IsNoticePending() const;

    /// The controller of play, from `StartPlay` on: its records are played by `Step`.
    Pilot& Player();
    /// The levels' routes, played through the screens.
    FoundryRoute Foundry();
    CountingHouseRoute CountingHouse();

    LocalGame& Game() const;
    Sim::cSimulation& Simulation() const;
    Sim::cGameItem& Item(std::string_view name) const;
    /// Null before the results show.
    CampaignPostGameScreen* Results() const;
    bool IsActive(const UI::Form& form) const;
    /// The screens drawn over black, as they stand, and read back.
    Picture DrawScreens() const;
    /// The lines that were logged as errors, and those, at any level, that report something missing.
    std::vector<std::string> Errors() const;
    std::vector<std::string> Missing() const;
    /// The forms shown and closed so far, one a line, for a failure's message.
    std::string Forms() const;

    /// What the level select chose and the loadout wrote; the game is made from these.
    sLevelStartParams params;
    /// The player's setting for the levels' commentary points, stored before play starts. Off by default, as a run
    /// without the front end plays.
    bool commentary = false;
    sLevelEndRecord levelEnd;
    /// The honour that the shop showed as it last opened.
    std::wstring shopHonour;
    /// Of the simulation's state after each tick of play.
    std::vector<std::uint64_t> hashes;
    /// The number of ticks played when the level gave up a scroll, whose notice the screen narrates.
    std::vector<std::size_t> scrollTicks;

private:
    struct sParts;
    void OpenProfile();
    /// The start that a screen asked the application for becomes the start parameters.
    void TakeTheRequestedStart();
    /// Its grid focused and the item selected, as the arrows would; asked for by Enter, and yes.
    void Buy(const ShopScreen& shop, std::string_view id);
    /// On the loadout's current step, the arrows along its list until the item of the id `wear` is equipped, when the
    /// step offers it; otherwise, as a player told that the row is taken, until the step equips something, when it
    /// can.
    void ChooseOnTheLoadout(const LoadoutScreen& loadout, std::string_view wear);
    void TakeProgress();
    bool IsShown(std::string_view form) const;
    void StoreCommentarySetting() const;
    void DismissNotices();
    /// Pressed and released, and the screens take in what it opened or closed; no tick passes.
    void TapBetweenTicks(Input::KeyId key);

    std::unique_ptr<sParts> parts;
    std::optional<Pilot> pilot;
};
