#pragma once

#include "profile/CampaignManager.h"
#include "profile/ProfileManager.h"
#include "profile/online/OnlineStatsManager.h"
#include "screens/frontend/FrontEndStage.h"
#include "screens/frontend/MainMenuScreen.h"
#include "screens/frontend/TitleScreen.h"
#include "support/screens/TestAppFlow.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The front end as the application runs it: the host with its global screens, the title screen over the game's
/// data, a profile kept in users/, and the application's messages handed to the host as they are dispatched.
class MenuStage
{
public:
    enum class Display
    {
        Windowed,
        FullScreen,
    };

    explicit MenuStage(FrontEndStage::Data data = FrontEndStage::Data::Game, Display display = Display::Windowed);
    ~MenuStage();

    /// Shows the title as the host does on entering the front end.
    void ShowTitle(bool returnedFromPlay = false);
    /// Continues at the title with the keyboard, opening the main menu.
    void OpenMenu();
    /// Delivers what has been posted, until nothing more is, and runs a frame.
    void Pump();
    /// A key pressed and released, then the messages it caused.
    void Tap(Input::KeyId key);
    /// Clicks a button of the form as a keyboard release of the user would, then delivers the messages.
    void Click(const UI::Form& form, const char* path, std::int32_t user = 0);
    /// The storage is enabled and the progress read, as the save prompts do when an action asks for it.
    void EnableStorage();

    /// The messages of one type delivered so far.
    std::vector<sMessage> Delivered(MessageType type) const;
    std::filesystem::path UserFile(const std::string& name) const;
    /// True when the form's screen is among the active ones.
    bool IsActive(const UI::Form& form);

    TitleScreen& Title() { return *title; }
    MainMenuScreen& Menu() { return title->GetMainMenu(); }

    FrontEndStage stage;
    TestAppFlow app;
    std::optional<ProfileManager> profiles;
    std::optional<CampaignManager> campaigns;
    std::optional<OnlineStats::OnlineStatsManager> online;
    std::unique_ptr<TitleScreen> title;

private:
    std::vector<sMessage> delivered;
};

/// The save data as the profile holds it.
ProfileSaveData ReadSaveData();

/// Changes user 0's progress as the screens do, kept in memory until a save.
template <class Change>
void ChangeSaveData(Change change)
{
    ProfileSaveData saveData = ReadSaveData();
    change(saveData);
    ProfileManager::Instance().SetSaveData(0, saveData, false);
}
