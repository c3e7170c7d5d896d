#include "screens/campaign/LevelSelectScreen.h"
#include "screens/frontend/AboutDialog.h"
#include "screens/frontend/GammaSettingsDialog.h"
#include "screens/frontend/HelpOptionsDialog.h"
#include "screens/frontend/LeaderboardsScreen.h"
#include "screens/frontend/PromotedGamesScreen.h"
#include "screens/frontend/TickerOverlay.h"
#include "screens/frontend/menu/MenuStage.h"
#include "sim/core/QuickSave.h"
#include "support/gpu/ReferenceImage.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "util/LuaObject.h"
#include "util/StartupOptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using Input::EventKind;
using Input::KeyId;
using Platform::PadKey;

constexpr std::uint32_t kNewGamePlus = ("newgameplus"_hash).value;
constexpr const char* kMenuButtons[] = {"spBtn",     "achievementsBtn", "leaderboardsBtn", "helpBtn",
                                        "unlockBtn", "promotedBtn",     "exitGameBtn"};

struct MainMenu : testing::Test
{
    MainMenu() { stage.OpenMenu(); }

    bool Visible(const char* path) { return FrontEndStage::Find(stage.Menu(), path).IsVisible(); }
    bool Enabled(const char* path) { return FrontEndStage::Find(stage.Menu(), path).IsEnabled(); }

    void UnlockNewGamePlus()
    {
        stage.EnableStorage();
        ProfileSaveData saveData = ReadSaveData();
        saveData.unlocked.insert(kNewGamePlus);
        stage.profiles->SetSaveData(0, saveData, false);
    }

    /// The shared dialog's body, as its text id.
    LocString NoticeBody() const
    {
        const auto& label =
            dynamic_cast<const UI::DuloLabel&>(FrontEndStage::Find(*stage.stage.host->GetModalDialog(), "bodyTxt"));
        return label.GetText();
    }

    MenuStage stage;
};

TEST_F(MainMenu, SinglePlayerWaitsForStorageThenStartsTheCampaignInNormalPlay)
{
    stage.Click(stage.Menu(), "spBtn", 1);

    ASSERT_EQ(stage.Delivered(MessageType::StorageChosen).size(), 1u);
    EXPECT_EQ(stage.Delivered(MessageType::StorageChosen)[0].arguments[1], -1);
    EXPECT_EQ(stage.Menu().GetPendingAction(), MainMenuScreen::kNoAction);
    EXPECT_EQ(stage.Menu().GetPendingUser(), 1);
    EXPECT_EQ(stage.Menu().GetLevelStartParams().playMode, PlayMode::Normal);
    EXPECT_EQ(stage.app.activeUser, 1);
    EXPECT_FALSE(Visible("spSelectGroup"));
}

TEST_F(MainMenu, WithNewGamePlusUnlockedSinglePlayerOpensTheModeGroup)
{
    UnlockNewGamePlus();
    stage.Click(stage.Menu(), "spBtn");

    EXPECT_TRUE(Visible("spSelectGroup"));
    EXPECT_TRUE(FrontEndStage::IsFocused(stage.Menu(), "spSelectGroup.normalBtn"));
    for (const char* button : kMenuButtons)
        EXPECT_FALSE(Enabled(button)) << button;
    EXPECT_TRUE(Enabled("aboutBtn"));
    const float barX = FrontEndStage::Find(stage.Menu(), "spSelectGroup.spSelectBar").GetPosition().x;

    stage.Tap(KeyId::Down);
    EXPECT_TRUE(FrontEndStage::IsFocused(stage.Menu(), "spSelectGroup.newGamePlusBtn"));
    const UI::WidgetInstance& bar = FrontEndStage::Find(stage.Menu(), "spSelectGroup.spSelectBar");
    EXPECT_EQ(bar.GetPosition().x, barX);
    EXPECT_EQ(bar.GetPosition().y, FrontEndStage::Find(stage.Menu(), "spSelectGroup.newGamePlusBtn").GetPosition().y);

    stage.Click(stage.Menu(), "spSelectGroup.newGamePlusBtn", 3);
    EXPECT_TRUE(Visible("spSelectGroup")) << "another player's choice";
    stage.Click(stage.Menu(), "spSelectGroup.newGamePlusBtn");
    EXPECT_FALSE(Visible("spSelectGroup"));
    EXPECT_EQ(stage.Menu().GetLevelStartParams().playMode, PlayMode::NewGamePlus);
    for (const char* button : kMenuButtons)
        EXPECT_TRUE(Enabled(button)) << button;
}

TEST_F(MainMenu, TheModeGroupLooksAsDrawn)
{
    UnlockNewGamePlus();
    stage.Click(stage.Menu(), "spBtn");
    stage.Tap(KeyId::Down);
    EXPECT_EQ(MismatchFromReference(stage.stage.Draw(), "screens/frontend/menu", "main_menu_modes"), "");
}

TEST_F(MainMenu, AMouseReleaseOutsideTheModeButtonsClosesTheGroupAFrameLater)
{
    UnlockNewGamePlus();
    stage.Click(stage.Menu(), "spBtn");
    const Vect2 normal = FrontEndStage::Find(stage.Menu(), "spSelectGroup.normalBtn").GetAbsolutePosition();

    stage.stage.Pointer(EventKind::PointerPress, {0.9f, 0.97f});
    stage.stage.Pointer(EventKind::PointerRelease, {0.9f, 0.97f});
    EXPECT_TRUE(Visible("spSelectGroup"));
    stage.stage.TakeSounds();
    stage.Pump();
    EXPECT_FALSE(Visible("spSelectGroup"));
    EXPECT_EQ(stage.stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/buttonclick_back"});

    stage.Click(stage.Menu(), "spBtn");
    stage.stage.Pointer(EventKind::PointerPress, normal);
    stage.stage.Pointer(EventKind::PointerRelease, normal);
    stage.Pump();
    EXPECT_EQ(stage.Menu().GetLevelStartParams().playMode, PlayMode::Normal);
    EXPECT_EQ(stage.Menu().GetPendingAction(), MainMenuScreen::kNoAction);
}

TEST_F(MainMenu, CancelClosesTheModeGroupFirstAndThenGoesBackToTheTitle)
{
    UnlockNewGamePlus();
    stage.Click(stage.Menu(), "spBtn");
    stage.stage.TakeSounds();
    stage.Tap(KeyId::Escape);
    EXPECT_FALSE(Visible("spSelectGroup"));
    EXPECT_TRUE(stage.IsActive(stage.Menu()));
    EXPECT_EQ(stage.stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/buttonclick_back"});

    stage.Tap(KeyId::Escape);
    EXPECT_FALSE(stage.IsActive(stage.Menu()));
    EXPECT_FALSE(stage.IsActive(stage.Menu().GetTicker()));
    EXPECT_TRUE(FrontEndStage::Find(stage.Title(), "start").IsVisible());
    EXPECT_TRUE(FrontEndStage::IsFocused(stage.Title(), "start.continueBtn"));
}

void EnterCode(MenuStage& stage)
{
    for (const std::uint32_t direction : MenuCodeSequence::kSequence)
    {
        const KeyId key = direction == MenuCodeSequence::kUp     ? KeyId::Up
                          : direction == MenuCodeSequence::kDown ? KeyId::Down
                          : direction == MenuCodeSequence::kLeft ? KeyId::Left
                                                                 : KeyId::Right;
        stage.Tap(key);
    }
}

TEST_F(MainMenu, TheCodeUnlocksNewGamePlusOnceAfterTheStoredProgressIsRead)
{
    ProfileSaveData stored;
    stored.honour = 55;
    stage.profiles->EnableStorage(0);
    stage.profiles->LoadSaveData(0);
    stage.profiles->SetSaveData(0, stored, true);
    stage.profiles.reset();
    stage.profiles.emplace(stage.app.bus); // Storage not ready again, as at start-up.
    const auto fileTime = std::filesystem::last_write_time(stage.UserFile("users/savegame.sav"));

    EnterCode(stage);
    EXPECT_EQ(std::filesystem::last_write_time(stage.UserFile("users/savegame.sav")), fileTime);
    EXPECT_TRUE(stage.IsActive(stage.Menu().GetNewGamePlusNotice()));
    stage.profiles->FlushPendingSaves(false);

    stage.profiles.reset();
    stage.profiles.emplace(stage.app.bus);
    stage.profiles->EnableStorage(0);
    stage.profiles->LoadSaveData(0);
    EXPECT_TRUE(ReadSaveData().unlocked.contains(kNewGamePlus));
    EXPECT_EQ(ReadSaveData().honour, 55u);
}

TEST_F(MainMenu, TheCodeShowsItsNoticeOnceAndNothingWhenAlreadyUnlocked)
{
    stage.EnableStorage();
    EnterCode(stage);
    EXPECT_TRUE(stage.IsActive(stage.Menu().GetNewGamePlusNotice()));
    EXPECT_TRUE(ReadSaveData().unlocked.contains(kNewGamePlus));
    stage.Tap(KeyId::Enter);
    EXPECT_FALSE(stage.IsActive(stage.Menu().GetNewGamePlusNotice()));
    EnterCode(stage);
    EXPECT_FALSE(stage.IsActive(stage.Menu().GetNewGamePlusNotice()));
}

TEST(MenuCode, CountsReleasesOfPadsAndKeysAndAWrongDirectionStartsNothing)
{
    const auto key = [](EventKind kind, KeyId id) {
        return Input::sInputEvent{.kind = kind, .key = std::uint32_t(id)};
    };
    const auto pad = [](Platform::PadKey id) {
        return Input::sInputEvent{.kind = EventKind::PadRelease, .slot = 0, .key = std::uint32_t(id)};
    };
    using Platform::PadKey;
    const Input::sInputEvent up = key(EventKind::KeyRelease, KeyId::Up);
    const Input::sInputEvent down = pad(PadKey::StickDown);
    const Input::sInputEvent left = pad(PadKey::DpadLeft);
    const Input::sInputEvent right = key(EventKind::KeyRelease, KeyId::Right);
    struct sCase
    {
        const char* name;
        std::vector<Input::sInputEvent> events;
        bool completes;
    };
    const std::vector<sCase> cases = {
        {"stick, d-pad and arrows alike", {up, up, down, down, left, right, left, right}, true},
        {"after a wrong start", {up, down, up, up, down, down, left, right, left, right}, true},
        {"the wrong input is no first step", {up, up, up, up, down, down, left, right, left, right}, false},
        {"presses and repeats do not count",
         {key(EventKind::KeyPress, KeyId::Up), key(EventKind::KeyRepeat, KeyId::Up), up, up, down, down, left, right,
          left},
         false},
        {"a mouse release counts for nothing",
         {up, up, down, down, {.kind = EventKind::PointerRelease, .key = 1}, left, right, left, right},
         true},
    };
    for (const sCase& c : cases)
    {
        MenuCodeSequence code;
        int completions = 0;
        for (const Input::sInputEvent& event : c.events)
            completions += code.Feed(event);
        if (c.completes)
            for (const Input::sInputEvent& event : cases[0].events)
                completions += code.Feed(event); // Done stays done.
        EXPECT_EQ(completions, c.completes ? 1 : 0) << c.name;
    }
}

TEST_F(MainMenu, WithoutAnOverlayTheStoreAndAchievementsAreNoticedUnderThePlayersName)
{
    for (const char* button : {"unlockBtn", "achievementsBtn"})
    {
        stage.Click(stage.Menu(), button);
        ASSERT_TRUE(stage.stage.host->IsModalDialogOpen()) << button;
        EXPECT_EQ(NoticeBody().Id(), LocString::LocStringByHash(cHashedString{0x6BABFEB2}).Id()) << button;
        EXPECT_EQ(stage.Menu().GetPendingAction(), MainMenuScreen::kNoAction);
        if (std::string(button) == "achievementsBtn")
        {
            // Its OK in the middle, over the menu and the news under one shade.
            EXPECT_EQ(MismatchFromReference(stage.stage.Draw(), "screens/frontend/menu", "main_menu_notice"), "");
        }
        stage.stage.host->CloseModalDialog();
        stage.Pump();
    }
}

// A one-button box keeps to its button: the cancel keys and B leave it up, and never reach the menu below.
TEST_F(MainMenu, TheOverlaysNoticesCloseOnlyByTheirButton)
{
    struct sDevice
    {
        const char* name;
        std::function<void(bool down)> move;
        std::function<void()> cancel;
        std::function<void()> accept;
    };
    const auto key = [&](KeyId id) { return [&, id] { stage.Tap(id); }; };
    const auto pad = [&](PadKey id) { return [&, id] { stage.stage.TapPad(id), stage.Pump(); }; };
    const std::function<void(bool)> arrows = [&](bool down) { stage.Tap(down ? KeyId::Down : KeyId::Up); };
    const std::function<void(bool)> dpad = [&](bool down) { pad(down ? PadKey::DpadDown : PadKey::DpadUp)(); };
    const sDevice devices[] = {
        {"Escape", arrows, key(KeyId::Escape), key(KeyId::Enter)},
        {"Backspace", arrows, key(KeyId::Backspace), key(KeyId::Enter)},
        {"B", dpad, pad(PadKey::B), pad(PadKey::A)},
    };
    // How far each button is below the first entry.
    const std::pair<const char*, int> buttons[] = {{"achievementsBtn", 1}, {"unlockBtn", 5}};
    for (const auto& [button, steps] : buttons)
        for (const sDevice& device : devices)
        {
            SCOPED_TRACE(testing::Message() << button << ", " << device.name);
            for (int step = 0; step < steps; ++step)
                device.move(true);
            ASSERT_TRUE(FrontEndStage::IsFocused(stage.Menu(), button));
            device.accept();
            ASSERT_TRUE(stage.stage.host->IsModalDialogOpen());
            device.cancel();
            device.cancel();
            EXPECT_TRUE(stage.stage.host->IsModalDialogOpen());
            EXPECT_TRUE(stage.IsActive(stage.Menu()));
            device.accept();
            EXPECT_FALSE(stage.stage.host->IsModalDialogOpen());
            EXPECT_TRUE(stage.IsActive(stage.Menu()));
            for (int step = 0; step < steps; ++step)
                device.move(false);
        }
}

TEST_F(MainMenu, HelpLeaderboardsMoreGamesAndAboutOpenOverTheMenu)
{
    stage.Click(stage.Menu(), "helpBtn", 2);
    EXPECT_TRUE(stage.IsActive(stage.Menu().GetHelpDialog()));
    EXPECT_EQ(stage.app.activeUser, 2);
    stage.Tap(KeyId::Escape);
    EXPECT_FALSE(stage.IsActive(stage.Menu().GetHelpDialog()));

    stage.Click(stage.Menu(), "leaderboardsBtn");
    ASSERT_NE(stage.stage.host->GetLeaderboardsScreen(), nullptr);
    EXPECT_TRUE(stage.IsActive(*stage.stage.host->GetLeaderboardsScreen()));
    stage.stage.host->GetManager().DeactivateForm(stage.stage.host->GetLeaderboardsScreen()->GetScreenId());
    stage.Pump();

    stage.Click(stage.Menu(), "promotedBtn");
    EXPECT_TRUE(stage.IsActive(stage.Menu().GetPromotedGames()));
    stage.stage.host->GetManager().DeactivateForm(stage.Menu().GetPromotedGames().GetScreenId());
    stage.Pump();

    auto& about = dynamic_cast<UI::DuloButton&>(FrontEndStage::Find(stage.Menu(), "aboutBtn"));
    about.Click({.kind = EventKind::PadRelease, .user = 3, .slot = 2, .key = 1});
    stage.Pump();
    EXPECT_TRUE(stage.IsActive(stage.Menu().GetAboutDialog()));
    EXPECT_EQ(stage.Menu().GetAboutDialog().GetController(), 2);
    EXPECT_EQ(stage.app.activeUser, 0) << "about makes no one active";
}

TEST_F(MainMenu, ExitAsksEachTimeAnewAndOnlyYesQuits)
{
    stage.Click(stage.Menu(), "exitGameBtn");
    const ModalDialog* first = stage.Menu().GetQuitQuestion();
    ASSERT_TRUE(first && stage.IsActive(*first));
    stage.Tap(KeyId::Escape); // No.
    EXPECT_TRUE(stage.Delivered(MessageType::Quit).empty());

    stage.Click(stage.Menu(), "exitGameBtn");
    ASSERT_NE(stage.Menu().GetQuitQuestion(), nullptr);
    EXPECT_EQ(stage.Menu().GetQuitQuestion()->GetKind(), ModalDialog::kYesNo);
    EXPECT_TRUE(FrontEndStage::IsFocused(*stage.Menu().GetQuitQuestion(), "yesBtn"));
    stage.stage.TakeSounds();
    stage.Tap(KeyId::Enter);
    EXPECT_EQ(stage.Delivered(MessageType::Quit).size(), 1u);
    for (const std::string& sound : stage.stage.TakeSounds())
        EXPECT_NE(sound, "tovak/GUI/dialog_ok");
}

TEST_F(MainMenu, ContentThatChangedDuringPlayIsNoticedOnceOnReturning)
{
    stage.app.contentChanged = true;
    stage.ShowTitle(true);
    ASSERT_TRUE(stage.stage.host->IsModalDialogOpen());
    EXPECT_EQ(NoticeBody().Id(), LocString::LocStringByHash(cHashedString{0xE15D5714}).Id());
    EXPECT_FALSE(stage.app.contentChanged);
}

TEST_F(MainMenu, TheBadgeShowsWhileThePlatformsCountDiffersFromTheOneSeen)
{
    const auto badgeAfterActivation = [&](std::uint32_t seen) {
        ProfileSettings settings = stage.profiles->MakeDefaultSettings();
        settings.contentCountSeen = seen;
        stage.profiles->SetSettings(0, settings);
        StartupOptions().platformServices = true; // Only the platform counts its content.
        stage.ShowTitle(true);
        StartupOptions().platformServices = false;
        stage.Pump();
        return Visible("DLCIcon");
    };
    EXPECT_TRUE(badgeAfterActivation(2)) << "fewer than seen";
    EXPECT_FALSE(badgeAfterActivation(0));
}

TEST_F(MainMenu, MainArtIsTheWorldsPickOrTheMenusOwn)
{
    auto& art = dynamic_cast<UI::DuloImage&>(FrontEndStage::Find(stage.Menu(), "tovak"));
    EXPECT_EQ(art.GetImage(), "tovak_main_art"_hash);
    stage.EnableStorage();
    ProfileSaveData saveData = ReadSaveData();
    saveData.lastCampaign = ("default"_hash).value;
    saveData.lastWorld = 0;
    stage.profiles->SetSaveData(0, saveData, false);
    stage.app.bus.Post(sMessage(MessageType::LoadFinished, 0, 0));
    stage.Pump();
    const auto& options = stage.campaigns->FindWorldWithTag("default"_hash, 0)->menuForegroundOptions;
    EXPECT_EQ(art.GetImage(), cHashedString(options.front()));
    EXPECT_TRUE(art.HasLoadedTextures());
    EXPECT_EQ(MismatchFromReference(stage.stage.Draw(), "screens/frontend/menu", "main_menu_city"), "");
}

TEST_F(MainMenu, NewCampaignsAreMarkedUntilTheirFirstLevelIsFinishedInEachMode)
{
    LuaObject package;
    ASSERT_TRUE(package.DoString(R"(Campaigns = { { name = "extra", levels = { { level = "pier" } } } })"));
    stage.campaigns->ReadCampaigns(package, {"pack"_hash});
    stage.EnableStorage();
    const auto icons = [&] {
        stage.app.bus.Post(sMessage(MessageType::ContentAdded, 0));
        stage.Pump();
        return std::vector<bool>{Visible("campaignIcon"), Visible("spSelectGroup.normalIcon"),
                                 Visible("spSelectGroup.newGamePlusIcon")};
    };
    EXPECT_EQ(icons(), (std::vector<bool>{true, true, true}));

    ProfileSaveData saveData = ReadSaveData();
    saveData.RecordLevelResult(0, ("pier"_hash).value, 1000, 10);
    stage.profiles->SetSaveData(0, saveData, false);
    EXPECT_EQ(icons(), (std::vector<bool>{false, false, true}));
    saveData.RecordLevelResult(1, ("pier"_hash).value, 1000, 10);
    stage.profiles->SetSaveData(0, saveData, false);
    EXPECT_EQ(icons(), (std::vector<bool>{false, false, false}));
}

struct ResumeCase
{
    const char* name;
    std::uint32_t campaign;
    std::uint32_t level;
    std::int32_t mode;
    std::uint32_t packageTag; ///< 0 for none.
    bool resumes;
};

TEST_F(MainMenu, AChosenLevelResumesOnlyFromItsOwnQuickSave)
{
    const std::uint32_t campaign = ("default"_hash).value;
    const std::uint32_t level = ("foundry"_hash).value;
    const ResumeCase cases[] = {
        {"its own", campaign, level, 0, 0, true},
        {"another campaign", campaign + 1, level, 0, 0, false},
        {"another level", campaign, level + 1, 0, 0, false},
        {"another play mode", campaign, level, 1, 0, false},
        {"another package", campaign, level, 0, ("pack"_hash).value, false},
    };
    stage.EnableStorage();
    stage.Click(stage.Menu(), "spBtn"); // Normal play.
    const cHashedString campaignTag("default"_hash);
    const CampaignManager::sLevel* foundry = stage.campaigns->FindLevel("foundry"_hash);
    ASSERT_NE(foundry, nullptr);
    for (const ResumeCase& c : cases)
    {
        ProfileSaveData saveData = ReadSaveData();
        saveData.quickSaveCampaign = c.campaign;
        saveData.quickSaveLevel = c.level;
        saveData.quickSaveMode = c.mode;
        saveData.quickSaveTags = {};
        if (c.packageTag)
            saveData.quickSaveTags.Add(cHashedString(c.packageTag));
        saveData.quickSaveSnapshot = QuickSave::WriteSnapshot(QuickSave::sSnapshot{.levelName = "foundry"});
        stage.profiles->SetSaveData(0, saveData, false);

        stage.Menu().OnLevelChosen("foundry", foundry, &campaignTag, 0, true);
        ASSERT_TRUE(stage.app.levelStart) << c.name;
        const sLevelStartParams& params = *stage.app.levelStart;
        EXPECT_EQ(params.snapshot != nullptr, c.resumes) << c.name;
        EXPECT_EQ(params.kind, GameKind::Campaign);
        EXPECT_EQ(params.levelId, "foundry"_hash);
        EXPECT_EQ(params.campaign, campaignTag);
        EXPECT_EQ(params.player.name, "player1");
        EXPECT_EQ(params.player.character, stage.app.character);
    }
    stage.app.levelStart.reset();
    stage.Menu().OnLevelChosen("", foundry, &campaignTag, 0, true);
    EXPECT_FALSE(stage.app.levelStart) << "no level named";
}

} // namespace

TEST_F(MainMenu, TheTickerMakesWayForTheLevelSelectAndComesBackWithTheMenu)
{
    stage.EnableStorage();
    ASSERT_TRUE(stage.IsActive(stage.Menu().GetTicker()));
    stage.Click(stage.Menu(), "spBtn");
    ASSERT_TRUE(stage.IsActive(stage.Menu().GetLevelSelect()));
    EXPECT_FALSE(stage.IsActive(stage.Menu().GetTicker()));

    stage.Tap(KeyId::Escape);
    EXPECT_FALSE(stage.IsActive(stage.Menu().GetLevelSelect()));
    EXPECT_TRUE(stage.IsActive(stage.Menu()));
    EXPECT_TRUE(stage.IsActive(stage.Menu().GetTicker()));
}
