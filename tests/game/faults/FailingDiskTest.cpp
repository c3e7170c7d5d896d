#include "game/faults/ProfileGame.h"

#include "profile/SaveFiles.h"

namespace
{

using StoredProfile::Bytes;

constexpr const char* kSavePrompt = "saveloaddialog";

/// "read-only" or "full": see the shim's notes.
class FailingDisk : public ProfileGame, public testing::WithParamInterface<const char*>
{
protected:
    FailingDisk()
    {
        ProfileSettings settings;
        settings.musicVolume = 0.5f;
        StoredProfile::Write(files.Root(), SaveFiles::kSettingsName, settingsFile = StoredProfile::Pack(settings));
        StoredProfile::Write(files.Root(), SaveFiles::kSaveDataName, saveFile);
    }

    /// Answers each write-failed prompt with "go on without saving", and then the notice that follows in the same
    /// place, until no more come; answers how many there were.
    int GoOnWithoutSaving() const
    {
        int answered = 0;
        const auto asked = [&] { return CountLogged(Activating(kSavePrompt)) > std::size_t(answered); };
        while (Within(std::chrono::seconds(answered == 0 ? 120 : 5), asked))
        {
            if (!ClickUntil(kThirdAnswer.x, kThirdAnswer.y, Deactivated(kSavePrompt)))
                return answered;
            ++answered;
        }
        return answered;
    }

    Bytes settingsFile;
    const Bytes saveFile = StoredProfile::Pack(StoredProfile::SomeProgress());
};

TEST_P(FailingDisk, ShowsTheWriteFailedPromptsGoesOnAndLosesNothingStored)
{
    {
        Process game = StartGame("", FailingStore(GetParam()));
        ASSERT_TRUE(ReachTitle() && ReachMainMenu() && ReachLevelSelect()) << Log();
        EXPECT_TRUE(SaveDataLoad().ends_with("\tSuccess.")) << Log();
        ASSERT_TRUE(ReachShop() && ReachLoadout() && ConfirmLoadout() && StartTheLevel()) << Log();
        // The level's start and its first checkpoint fail to store; the prompt waits for an answer.
        ASSERT_TRUE(Eventually([&] { return CountLogged("\tSave failed.") >= 2; })) << Log();
        EXPECT_GE(GoOnWithoutSaving(), 1) << Log();
        EXPECT_TRUE(HasLogged("\tSave failed.")) << Log();
        EXPECT_EQ(CountSaved(), 0u) << Log();
        // The level plays on under its HUD.
        ASSERT_TRUE(HasLogged(Activating("campaignscreen"))) << Log();
        EXPECT_EQ(CountLogged(Activating(kSavePrompt)), CountLogged(Deactivated(kSavePrompt))) << Log();
        const std::vector<std::string> shown = SampleScreen();
        EXPECT_TRUE(Eventually([&] { return SampleScreen() != shown; }));
        game.Terminate();
        EXPECT_EQ(game.Wait(), 0) << Log();
    }
    {
        Process game = StartGame("", FailingStore(GetParam()));
        ASSERT_TRUE(ReachTitle() && ReachMainMenu() && ReachSettings()) << Log();
        const std::size_t asked = CountLogged(Activating("ModalDialog"));
        AcceptMusicChange(-1);
        ASSERT_TRUE(Eventually([&] { return CountLogged(Activating("ModalDialog")) > asked; })) << Log();
        EXPECT_EQ(ResultOf("SaveSettings --"), "\tSave failed.");
        // The player closes the settings all the same.
        ASSERT_TRUE(ClickUntil(kYes.x, kYes.y, Deactivated("SettingsDialog"))) << Log();
        game.Terminate();
        EXPECT_EQ(game.Wait(), 0) << Log();
    }
    EXPECT_EQ(Stored(SaveFiles::kSettingsName), settingsFile);
    EXPECT_EQ(Stored(SaveFiles::kSaveDataName), saveFile);
    EXPECT_EQ(StoredProfile::Leftovers(files.Root()), std::vector<std::string>());

    // The next start, on a sound disk, has it all.
    Process game = StartGame("-level foundry");
    ASSERT_TRUE(Eventually([&] { return CountSaved() >= 1; })) << Log();
    EXPECT_TRUE(SettingsLoad().ends_with("\tSuccess.")) << Log();
    EXPECT_TRUE(SaveDataLoad().ends_with("\tSuccess.")) << Log();
    EXPECT_NE(FirstLineWith("cApp::ApplySettings --").find("music 0.50,"), std::string::npos) << Log();
    const auto stored = StoredProfile::ReadSaveData(Stored(SaveFiles::kSaveDataName));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(StoredProfile::KeepsProgress(*stored, StoredProfile::SomeProgress()));
}

INSTANTIATE_TEST_SUITE_P(Disks, FailingDisk, testing::Values("read-only", "full"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "full" ? "Full" : "ReadOnly";
                         });

} // namespace
