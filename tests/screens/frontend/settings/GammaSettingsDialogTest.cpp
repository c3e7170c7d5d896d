#include "screens/frontend/settings/SettingsStage.h"

#include "rendering/device/Display.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/RenderState.h"
#include "screens/frontend/GammaSettingsDialog.h"
#include "support/gpu/Picture.h"

namespace
{

/// The middle of the five greys, which the layout paints at 128.
constexpr int kGreyX = 640;
constexpr int kGreyY = 374;

class GammaDialogTest : public SettingsStage
{
protected:
    void OpenAt(std::int32_t hundredths)
    {
        Start();
        dialog.emplace(*stage.host);
        dialog->onClosed = [this](float gamma) { closedWith.push_back(gamma); };
        dialog->SetController(std::int32_t(Input::kKeyboardSlot));
        dialog->SetValue(hundredths);
        Open(*dialog);
    }

    /// What the player would see of the middle grey.
    Colour32 ShownGrey()
    {
        FGraphics::BeginFrame();
        FGraphics::Clear(kBlack);
        stage.host->Render(FrontEndStage::kFrameTime, nullptr);
        const Colour32 shown = Picture::OfWindow().At(kGreyX, kGreyY);
        FGraphics::EndFrame();
        return shown;
    }

    ~GammaDialogTest() override { dialog.reset(); }

    std::optional<GammaSettingsDialog> dialog;
    std::vector<float> closedWith;
};

TEST_F(GammaDialogTest, TheSpinnerChangesWhatTheScreenShowsBeforeAnythingIsStored)
{
    OpenAt(50);
    EXPECT_EQ(ShownGrey(), (Colour32{128, 128, 128, 255}));
    dialog->SetValue(60);
    EXPECT_EQ(ShownGrey(), (Colour32{151, 151, 151, 255}));
    EXPECT_FALSE(Exists(SaveFiles::kSettingsName));
    EXPECT_TRUE(flow.applied.empty());
}

TEST_F(GammaDialogTest, ADarkChoiceIsAskedAboutAndABrighterOneSavedAtOnce)
{
    OpenAt(40);
    Click(*dialog, "acceptBtn");
    EXPECT_TRUE(stage.host->IsModalDialogOpen());
    EXPECT_FALSE(Exists(SaveFiles::kSettingsName));
    Answer(false);
    EXPECT_TRUE(dialog->IsScreenActive());
    EXPECT_FALSE(Exists(SaveFiles::kSettingsName));

    dialog->SetValue(41);
    Click(*dialog, "acceptBtn");
    EXPECT_FALSE(stage.host->IsModalDialogOpen());
    EXPECT_FALSE(FrontEndStage::Find(*dialog, "acceptBtn").IsEnabled()) << "until the file answers";
    Settle();
    EXPECT_FALSE(dialog->IsScreenActive());
    EXPECT_EQ(closedWith, std::vector<float>{0.41f});
    const ProfileSettings stored = StoredSettings();
    EXPECT_FLOAT_EQ(stored.gamma, 0.41f);
    EXPECT_FALSE(stored.Has(ProfileSettings::kGammaConfirmed)) << "the test's display is a window";
}

TEST_F(GammaDialogTest, YesToTheDarkChoiceSavesItAndADamagedRecordIsStoredOver)
{
    StoreDamagedSettings();
    OpenAt(30);
    EXPECT_FALSE(FrontEndStage::Find(*dialog, "cancelBtn").IsVisible());
    Click(*dialog, "acceptBtn");
    Answer(true);
    Settle();
    EXPECT_FALSE(dialog->IsScreenActive());
    const ProfileSettings stored = StoredSettings();
    EXPECT_FLOAT_EQ(stored.gamma, 0.3f);
    EXPECT_EQ(stored.flags, ProfileSettings::kDefaultFlags);
    EXPECT_FLOAT_EQ(stored.musicVolume, 1.0f);
}

TEST_F(GammaDialogTest, AFailedWriteTakesAcceptAgainAndYesClosesWithNothingStored)
{
    OpenAt(50);
    std::filesystem::create_directories(HostPath(SaveFiles::kSettingsName)); // A folder where the file goes.
    Click(*dialog, "acceptBtn");
    Settle();
    EXPECT_TRUE(FrontEndStage::Find(*dialog, "acceptBtn").IsEnabled());
    Answer(false);
    EXPECT_TRUE(dialog->IsScreenActive());
    Click(*dialog, "acceptBtn");
    Settle();
    Answer(true);
    EXPECT_FALSE(dialog->IsScreenActive());
    EXPECT_EQ(closedWith, std::vector<float>{0.5f}) << "the owner hears of the choice all the same";
    EXPECT_FALSE(std::filesystem::is_regular_file(HostPath(SaveFiles::kSettingsName)));
}

TEST_F(GammaDialogTest, OnlyUpAndDownAreItsOwn)
{
    OpenAt(50);
    stage.Key(Input::EventKind::KeyPress, Input::KeyId::Down);
    EXPECT_TRUE(FrontEndStage::IsFocused(*dialog, "acceptBtn"));
    stage.Key(Input::EventKind::KeyPress, Input::KeyId::Up);
    EXPECT_TRUE(FrontEndStage::IsFocused(*dialog, "gammaSpinner"));
    stage.TapKey(Input::KeyId::Escape);
    EXPECT_TRUE(dialog->IsScreenActive()) << "it is left only by saving";
}

} // namespace
