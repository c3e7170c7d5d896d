#include "rendering/device/Display.h"
#include "screens/frontend/GammaSettingsDialog.h"
#include "screens/frontend/menu/MenuStage.h"

#include <gtest/gtest.h>

namespace
{

using Input::KeyId;

/// A full-screen display, where the first campaign start asks for the gamma.
struct GammaFirst : testing::Test
{
    void Open()
    {
        stage.emplace(FrontEndStage::Data::Game, MenuStage::Display::FullScreen);
        stage->OpenMenu();
        stage->EnableStorage();
    }

    bool GammaAsked() { return stage->IsActive(stage->Menu().GetGammaDialog()); }

    std::optional<MenuStage> stage;
};

TEST_F(GammaFirst, TheFirstCampaignStartAsksAndRunsAgainOnceTheGammaIsStored)
{
    Open();
    ASSERT_FALSE(FGraphics::GetDisplaySettings().windowed);
    stage->Click(stage->Menu(), "spBtn");
    ASSERT_TRUE(GammaAsked());
    EXPECT_EQ(stage->Menu().GetGammaDialog().GetValue(), MainMenuScreen::kFirstGamma);
    EXPECT_EQ(stage->Menu().GetPendingAction(), MainMenuScreen::kCampaign);

    stage->Menu().GetGammaDialog().SetValue(60);
    stage->Tap(KeyId::Down);
    stage->Tap(KeyId::Enter);
    EXPECT_EQ(stage->Delivered(MessageType::SettingsWritten).size(), 1u);
    EXPECT_FALSE(GammaAsked());
    EXPECT_EQ(stage->Menu().GetPendingAction(), MainMenuScreen::kNoAction);

    stage->Click(stage->Menu(), "spBtn");
    EXPECT_FALSE(GammaAsked()) << "confirmed once";
}

TEST_F(GammaFirst, DamagedStoredSettingsAreAskedAboutAsUnconfirmedOnes)
{
    Open();
    const std::vector<std::uint8_t> shortRecord{'V', '0', '1'};
    SaveFiles::WriteSaveFile(SaveFiles::kSettingsName, SaveFiles::Pack(shortRecord, SaveFiles::kSettingsBlockSize));
    stage->profiles->LoadSettings();
    stage->Pump();
    ProfileSettings settings;
    ASSERT_FALSE(stage->profiles->GetSettings(settings));

    stage->Click(stage->Menu(), "spBtn");
    EXPECT_TRUE(GammaAsked());
}

TEST(GammaFirstWindowed, AWindowIsNeverAsked)
{
    MenuStage stage;
    stage.OpenMenu();
    stage.EnableStorage();
    stage.Click(stage.Menu(), "spBtn");
    EXPECT_FALSE(stage.IsActive(stage.Menu().GetGammaDialog()));
    EXPECT_EQ(stage.Menu().GetPendingAction(), MainMenuScreen::kNoAction);
}

} // namespace
