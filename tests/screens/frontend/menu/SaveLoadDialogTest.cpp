#include "screens/frontend/SaveLoadDialog.h"
#include "profile/SaveFiles.h"
#include "screens/frontend/menu/MenuStage.h"
#include "support/gpu/ReferenceImage.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "util/FileSystem.h"

#include <gtest/gtest.h>

namespace
{

using State = SaveLoadDialog::State;

struct SaveLoad : testing::Test
{
    SaveLoadDialog& Dialog() const { return *stage.stage.host->GetSaveLoadDialog(); }
    bool Shown() { return stage.IsActive(Dialog()); }
    bool ButtonShown(const char* name) const { return FrontEndStage::Find(Dialog(), name).IsVisible(); }
    void Answer(const char* button) { stage.Click(Dialog(), button); }

    /// The storage choices posted so far, by their value.
    std::vector<std::int32_t> Choices() const
    {
        std::vector<std::int32_t> values;
        for (const sMessage& message : stage.Delivered(MessageType::StorageChosen))
            values.push_back(message.arguments[1]);
        return values;
    }

    /// A progress file cut short.
    static void StoreDamagedProgress() { Util::SaveFile(SaveFiles::kSaveDataName, "cut short"); }

    MenuStage stage;
};

TEST_F(SaveLoad, NoProgressFileClosesLikeASuccessWithTheOldStorageState)
{
    ProfileSaveData saveData;
    saveData.honour = 3;
    stage.profiles->SetSaveData(0, saveData, false); // Waits: the stored progress is not known yet.
    stage.profiles->ClearPendingSaves();
    stage.EnableStorage();

    EXPECT_EQ(Choices(), std::vector<std::int32_t>{-1});
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Dialog().GetState(), SaveLoadDialog::kIdle);
    EXPECT_TRUE(stage.profiles->IsSaveDataEmpty(0));
    EXPECT_FALSE(stage.profiles->IsPending(0));
}

TEST_F(SaveLoad, DamagedProgressIsRetriedOrOverwrittenAndTheWritePostsTheChoice)
{
    StoreDamagedProgress();
    stage.EnableStorage();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Dialog().GetState(), SaveLoadDialog::kDamaged);
    EXPECT_TRUE(FrontEndStage::IsFocused(Dialog(), "secondBtn"));
    EXPECT_FALSE(ButtonShown("firstBtn"));
    EXPECT_TRUE(ButtonShown("thirdBtn"));
    EXPECT_FALSE(FrontEndStage::Find(Dialog(), "busyAnim").IsVisible());
    EXPECT_TRUE(Choices().empty());
    // The heading is the signed-in user's name, which differs between machines.
    dynamic_cast<UI::DuloLabel&>(FrontEndStage::Find(Dialog(), "headerTxt")).SetText(LocString::FromText("Player"));
    EXPECT_EQ(MismatchFromReference(stage.stage.Draw(), "screens/frontend/menu", "saveload_damaged"), "");

    Answer("secondBtn"); // Load again.
    EXPECT_EQ(Dialog().GetState(), SaveLoadDialog::kDamaged);
    Answer("thirdBtn");
    EXPECT_EQ(Dialog().GetState(), SaveLoadDialog::kOverwriteQuestion);
    EXPECT_TRUE(FrontEndStage::IsFocused(Dialog(), "secondBtn"));
    Answer("secondBtn"); // Not overwriting goes back.
    EXPECT_EQ(Dialog().GetState(), SaveLoadDialog::kDamaged);
    Answer("thirdBtn");
    Answer("firstBtn");

    EXPECT_EQ(stage.Delivered(MessageType::SaveDataWritten).size(), 1u);
    EXPECT_EQ(Choices(), std::vector<std::int32_t>{-1});
    EXPECT_FALSE(Shown());
    EXPECT_EQ(stage.profiles->LoadSaveData(0), SaveFiles::LoadResult::Success);
}

TEST_F(SaveLoad, AFailedWriteThatTheDialogDidNotStartOpensItAndCanBeLeftUnsaved)
{
    sMessage failed(MessageType::SaveDataWriteFailed, 2, 1);
    stage.app.bus.Post(failed);
    stage.Pump();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Dialog().GetState(), SaveLoadDialog::kWriteFailed);
    EXPECT_EQ(Dialog().GetUser(), 2);
    EXPECT_TRUE(FrontEndStage::IsFocused(Dialog(), "secondBtn"));

    Answer("thirdBtn");
    EXPECT_EQ(Dialog().GetState(), SaveLoadDialog::kNotSaving);
    EXPECT_TRUE(FrontEndStage::IsFocused(Dialog(), "thirdBtn"));
    Answer("thirdBtn");
    EXPECT_EQ(Choices(), std::vector<std::int32_t>{0});
    EXPECT_FALSE(Shown());
}

TEST_F(SaveLoad, WritesWaitingForStorageAreWrittenWhenItComes)
{
    stage.profiles->DiscardSaveData(0); // Known to be new, but not yet written.
    stage.profiles->SetSaveData(0, ProfileSaveData{}, false);
    ASSERT_TRUE(stage.profiles->IsPending(0));
    stage.EnableStorage();
    EXPECT_EQ(stage.Delivered(MessageType::SaveDataWriteStarted).size(), 1u);
    EXPECT_EQ(Choices(), std::vector<std::int32_t>{-1});
    EXPECT_FALSE(Shown());
}

TEST_F(SaveLoad, AFailedLoadThatTheDialogDidNotStartShowsItsPrompt)
{
    stage.EnableStorage();
    StoreDamagedProgress();
    stage.profiles->LoadSaveData(0);
    stage.Pump();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Dialog().GetState(), SaveLoadDialog::kDamaged);
}

TEST_F(SaveLoad, AReadFailureOffersARetryWhichLoadsAgain)
{
    stage.EnableStorage();
    stage.app.bus.Post(sMessage(MessageType::LoadStarted, 0));
    stage.app.bus.Post(sMessage(MessageType::StorageBusy));
    stage.app.bus.Post(sMessage(MessageType::LoadFinished, 0, std::int32_t(SaveFiles::LoadResult::Failure)));
    stage.Pump();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Dialog().GetState(), SaveLoadDialog::kLoadFailed);
    EXPECT_TRUE(FrontEndStage::IsFocused(Dialog(), "secondBtn"));
    const std::size_t choices = Choices().size();

    Answer("secondBtn"); // Nothing is stored yet: the load finds no file, which is done.
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Choices().size(), choices + 1);
}

TEST_F(SaveLoad, ASettingsLoadLeavesTheDialogAlone)
{
    stage.EnableStorage();
    const std::size_t choices = Choices().size();
    stage.profiles->LoadSettings();
    stage.app.bus.Post(sMessage(MessageType::LoadStarted, 0));
    stage.app.bus.Post(sMessage(MessageType::LoadFinished, 0, 1));
    stage.Pump();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Choices().size(), choices);
}

TEST_F(SaveLoad, MessagesOutsideTheirStatesChangeNothing)
{
    stage.app.bus.Post(sMessage(MessageType::SaveDataWritten, 0));
    stage.Pump();
    EXPECT_TRUE(Choices().empty());

    StoreDamagedProgress();
    stage.EnableStorage();
    stage.app.bus.Post(sMessage(MessageType::SaveDataWriteFailed, 0, 1));
    stage.Pump();
    EXPECT_EQ(Dialog().GetState(), SaveLoadDialog::kDamaged);

    sMessage unchanged(MessageType::StorageEnabled, 0);
    unchanged.arguments[2] = unchanged.arguments[3] = 1;
    stage.app.bus.Post(unchanged);
    stage.Pump();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Dialog().GetState(), SaveLoadDialog::kIdle);
    EXPECT_TRUE(Choices().empty());
}

TEST_F(SaveLoad, EveryPromptIsHeadedWithThePlayersName)
{
    StoreDamagedProgress();
    stage.EnableStorage();
    const auto& header = dynamic_cast<const UI::DuloLabel&>(FrontEndStage::Find(Dialog(), "headerTxt"));
    EXPECT_EQ(header.GetText(), stage.profiles->GetProfile()->GetDisplayName());
}

} // namespace
