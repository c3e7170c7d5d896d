#pragma once

#include "game/GameOnDisplay.h"
#include "game/faults/StoredProfile.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

/// Polls for a while only; false when the condition still fails at the end.
bool Within(std::chrono::milliseconds limit, const std::function<bool()>& condition);

/// The installed game and the player's files in its store, driven from the title to the foundry and the settings.
/// Every step waits for the log line that the screen manager or the profile gives for it.
class ProfileGame : public GameOnDisplay
{
protected:
    /// Each of these starts the whole program over and over, which under the address sanitizer outlasts the tests'
    /// time limit; the sanitizer's runs of the walk and the storm cover the same code.
    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "too slow under the address sanitizer";
#endif
    }

    /// Where a button is on the 1280 x 720 window: a click there may come once too often, and lands on nothing.
    struct sPoint
    {
        int x;
        int y;
    };
    static constexpr sPoint kShopDone{831, 662};
    static constexpr sPoint kLoadoutNext{896, 676};
    static constexpr sPoint kSettingsAccept{255, 640};
    /// The answers of a question, and those of the save prompt.
    static constexpr sPoint kYes{525, 453};
    static constexpr sPoint kSecondAnswer{639, 460};
    static constexpr sPoint kThirdAnswer{883, 460};

    /// A run of its own: the log starts anew, the files stay.
    Process StartGame(const std::string& options = "", const std::string& environment = "");

    /// The environment that makes every write below the store fail: "read-only", "full" or "slow".
    std::string FailingStore(const char* how) const;
    /// The same for any folder.
    static std::string FailingFolder(const char* how, const std::filesystem::path& folder);

    bool ReachTitle() const;
    bool ReachMainMenu() const;
    /// From the main menu, through the prompt that loads the progress.
    bool ReachLevelSelect() const;
    /// From the level select: its first level, the foundry.
    bool ReachShop() const;
    bool ReachLoadout() const;
    /// Every step of the loadout skipped, up to the question that starts the level.
    bool ConfirmLoadout() const;
    /// The question's yes, which has the focus; the level shows with its HUD.
    bool StartTheLevel() const;
    /// Equipped with nothing; the level shows with its HUD once its first checkpoint is stored.
    bool ReachLevel() const;
    /// From the main menu, through the help menu.
    bool ReachSettings() const;
    /// The music a step up or down, and the settings accepted.
    void AcceptMusicChange(int tenths) const;
    /// Once the settings have closed, the help menu too: back at the main menu, on its first entry.
    bool CloseSettings() const;

    std::string FirstLineWith(std::string_view text) const;
    /// The profile's answer to its first load of that file in this run: "\tSuccess.", "\tLoad failed." or, before
    /// the answer, empty.
    std::string SettingsLoad() const;
    /// Writes of the progress that the log reports done.
    std::size_t CountSaved() const;
    std::string SaveDataLoad() const;
    /// The profile's answer to the first step of this run that logged `step`, as above.
    std::string ResultOf(std::string_view step) const;

    StoredProfile::Bytes Stored(const char* name) const;
};
