#include "screens/frontend/settings/SettingsStage.h"

#include "profile/content/CommentaryManager.h"
#include "rendering/device/Device.h"
#include "rendering/device/Display.h"
#include "screens/frontend/SettingsDialog.h"
#include "ui/widgets/SpinnerArrows.h"
#include "util/FileSystem.h"
#include "util/Utf8.h"

namespace
{

using Input::EventKind;
using Input::KeyId;
using Strings = std::vector<std::string>;

/// A monitor larger than the window, with one mode whose ratio does not reduce to a common one.
const Platform::sMonitor kWideMonitor{"Wide", {1920, 1080, 60}, {{1920, 1080, 60}, {1366, 768, 60}, {1280, 720, 60}}};

class SettingsDialogTest : public SettingsStage
{
protected:
    SettingsDialogTest() { FGraphics::Device().output.monitors = {kWideMonitor}; }

    SettingsDialog& Dialog() const { return help->GetSettings(); }
    std::string AcceptText() const
    {
        const auto& button = static_cast<UI::DuloButton&>(FrontEndStage::Find(Dialog(), "acceptBtn"));
        return Util::Narrow(button.GetText().c_str());
    }
    void Focus(const char* path) const { Dialog().GetScreen()->SetFocus(&FrontEndStage::Find(Dialog(), path)); }
    void Tap(const char* path, KeyId key, int times = 1)
    {
        Focus(path);
        for (int i = 0; i < times; ++i)
            stage.TapKey(key);
    }
};

TEST_F(SettingsDialogTest, AModeIsNamedWithItsOwnReducedRatio)
{
    Start();
    Open(Dialog());
    EXPECT_EQ(Options(Dialog(), "aspectSpinner"), Strings{"16:9"});
    EXPECT_FALSE(FrontEndStage::Find(Dialog(), "aspectSpinner").IsEnabled());
    EXPECT_FALSE(FrontEndStage::Find(Dialog(), "gammaSpinner").IsEnabled());
    const Colour32 grey = Colour{0.5f, 0.5f, 0.5f, 1.0f}.ToBytes();
    EXPECT_EQ(LabelOf(Dialog(), "aspectTxt").GetTextColour(), grey);
    EXPECT_EQ(LabelOf(Dialog(), "gammaTxt").GetTextColour(), grey);
    EXPECT_EQ(Options(Dialog(), "resolutionSpinner"),
              (Strings{"640x360 (16:9)", "800x450 (16:9)", "1024x576 (16:9)", "1280x720 (16:9)", "1600x900 (16:9)",
                       "1920x1080 (16:9)"}));

    Tap("fullscreenSpinner", KeyId::Right);
    EXPECT_EQ(Options(Dialog(), "resolutionSpinner"),
              (Strings{"1920x1080 (16:9)", "1366x768 (683:384)", "1280x720 (16:9)"}));
    EXPECT_EQ(AcceptText(), "Apply");
    Tap("fullscreenSpinner", KeyId::Left);
    EXPECT_EQ(AcceptText(), "Accept");
}

TEST_F(SettingsDialogTest, AVolumeIsHeardAtOnceAndCancelPutsTheStoredOneBack)
{
    Start();
    Open(Dialog());
    Tap("musicSpinner", KeyId::Left, 7);
    ASSERT_FALSE(flow.applied.empty());
    EXPECT_FLOAT_EQ(flow.applied.back().musicVolume, 0.3f);
    EXPECT_FALSE(Exists(SaveFiles::kSettingsName));

    stage.TapKey(KeyId::Escape);
    Answer(false);
    EXPECT_TRUE(Dialog().IsScreenActive());
    stage.TapKey(KeyId::Escape);
    Answer(true);
    EXPECT_FLOAT_EQ(flow.applied.back().musicVolume, 1.0f);
    EXPECT_FALSE(Dialog().IsScreenActive());
    EXPECT_FALSE(Exists(SaveFiles::kSettingsName));
}

TEST_F(SettingsDialogTest, DiscardingOnAFirstStartBringsBackTheLanguageOfTheOpening)
{
    Start();
    Open(Dialog());
    Tap("languageSpinner", KeyId::Right);
    ASSERT_EQ(flow.applied.back().language, std::int32_t(Localizer::Locale::French));
    // As the game's preview does.
    stage.localization->SetLocale(Localizer::Locale::French);

    stage.TapKey(KeyId::Escape);
    Answer(true);
    EXPECT_EQ(flow.applied.back().language, std::int32_t(Localizer::Locale::English));
    EXPECT_FALSE(Exists(SaveFiles::kSettingsName));
}

TEST_F(SettingsDialogTest, TheFocusedRowShowsInItsCaptionAsWellAsItsValue)
{
    Start();
    Open(Dialog());
    EXPECT_EQ(LabelOf(Dialog(), "musicTxt").GetTextColour(), UI::kSpinnerFocusedText);
    stage.TapKey(KeyId::Down);
    EXPECT_EQ(LabelOf(Dialog(), "musicTxt").GetTextColour(), UI::DuloLabel::kNoOverride);
    EXPECT_EQ(LabelOf(Dialog(), "soundTxt").GetTextColour(), UI::kSpinnerFocusedText);
    // A caption that the dialog colours itself gets its colour back.
    const Colour32 grey = LabelOf(Dialog(), "gammaTxt").GetTextColour();
    Focus("gammaSpinner");
    Focus("rumbleSpinner");
    EXPECT_EQ(LabelOf(Dialog(), "gammaTxt").GetTextColour(), grey);
    EXPECT_EQ(LabelOf(Dialog(), "rumbleTxt").GetTextColour(), UI::kSpinnerFocusedText);
}

TEST_F(SettingsDialogTest, CancelWithoutAChangeClosesAtOnce)
{
    Start();
    Open(Dialog());
    stage.TapKey(KeyId::Escape);
    stage.Update();
    EXPECT_FALSE(stage.host->IsModalDialogOpen());
    EXPECT_FALSE(Dialog().IsScreenActive());
    EXPECT_TRUE(flow.applied.empty());
}

TEST_F(SettingsDialogTest, ANewModeGoesBackUnlessKeptWithinFifteenSeconds)
{
    Start();
    Open(Dialog());
    const FGraphics::sDisplayMode before = FGraphics::GetDisplaySettings().mode;
    Tap("resolutionSpinner", KeyId::Left);
    EXPECT_EQ(AcceptText(), "Apply");
    Click(Dialog(), "acceptBtn");
    EXPECT_EQ(FGraphics::GetDisplaySettings().mode, (FGraphics::sDisplayMode{1024, 576}));
    EXPECT_EQ(AcceptText(), "Accept");
    ASSERT_TRUE(stage.host->IsModalDialogOpen());
    for (int second = 0; second < 15; ++second)
        stage.Update(1.0f);
    EXPECT_TRUE(stage.host->IsModalDialogOpen());
    stage.Update(0.5f);
    stage.Update();
    EXPECT_FALSE(stage.host->IsModalDialogOpen());
    EXPECT_EQ(FGraphics::GetDisplaySettings().mode, before);
    EXPECT_TRUE(Dialog().IsScreenActive());
}

TEST_F(SettingsDialogTest, ANoLanguageRecordShowsTheFirstAndStoresIt)
{
    Start();
    ProfileSettings stored = profiles->MakeDefaultSettings();
    stored.language = -1;
    stored.musicVolume = 0.4f;
    ASSERT_TRUE(profiles->SetSettings(0, stored));
    flow.bus.Dispatch();
    Open(Dialog());
    EXPECT_EQ(SpinnerOf(Dialog(), "languageSpinner").GetSelection(-1), 0);
    EXPECT_EQ(NumberOf(Dialog(), "musicSpinner").GetValue(), 4);

    Click(Dialog(), "acceptBtn");
    EXPECT_TRUE(Dialog().IsScreenActive()) << "it waits for the file's answer";
    Settle();
    EXPECT_FALSE(Dialog().IsScreenActive());
    EXPECT_EQ(StoredSettings().language, 0);
    EXPECT_FLOAT_EQ(StoredSettings().musicVolume, 0.4f);
    EXPECT_TRUE(Exists(FGraphics::kSettingsPath));
}

TEST_F(SettingsDialogTest, ADamagedRecordIsStoredOverWithTheChanges)
{
    StoreDamagedSettings();
    Start();
    Util::SaveFile(FGraphics::kSettingsPath, "\x01\xFF[[=\n=]");
    Open(Dialog());
    EXPECT_EQ(NumberOf(Dialog(), "soundSpinner").GetValue(), 10) << "the dialog shows what it will store";
    Tap("soundSpinner", KeyId::Left, 2);
    Click(Dialog(), "acceptBtn");
    Settle();
    EXPECT_FALSE(Dialog().IsScreenActive());
    const ProfileSettings stored = StoredSettings();
    EXPECT_FLOAT_EQ(stored.effectsVolume, 0.8f);
    EXPECT_EQ(stored.flags, ProfileSettings::kDefaultFlags);
    EXPECT_NE(Util::LoadFile(FGraphics::kSettingsPath).Text().find("[Settings]\r\nHeight=720\r\nWidth=1280"),
              std::string::npos);
}

TEST_F(SettingsDialogTest, ErasingProgressWritesAnEmptySaveAtOnce)
{
    Start();
    profiles->LoadSaveData(0);
    ProfileSaveData progress;
    progress.AddHonour(5);
    profiles->SetSaveData(0, progress, false);
    ASSERT_TRUE(profiles->IsPending(0));
    Open(Dialog());
    Click(Dialog(), "resetBtn");
    Answer(false);
    EXPECT_FALSE(Exists(SaveFiles::kSaveDataName));
    Click(Dialog(), "resetBtn");
    Answer(true);
    EXPECT_FALSE(profiles->IsPending(0));
    ASSERT_TRUE(Exists(SaveFiles::kSaveDataName));
    profiles->LoadSaveData(0);
    EXPECT_TRUE(profiles->IsSaveDataEmpty(0));
}

TEST_F(SettingsDialogTest, DownFromTheLastRowAndAPadsFaceButtonsReachTheButtons)
{
    using Platform::PadKey;
    Start();
    Open(Dialog(), 0);
    Focus("blurSpinner");
    stage.Key(EventKind::KeyPress, KeyId::Down);
    EXPECT_TRUE(FrontEndStage::IsFocused(Dialog(), "acceptBtn"));
    stage.TakeSounds();
    for (const auto& [key, button] : {std::pair{PadKey::X, "revertBtn"}, {PadKey::B, "cancelBtn"}})
    {
        stage.TapPad(key);
        EXPECT_TRUE(FrontEndStage::IsFocused(Dialog(), button));
        EXPECT_EQ(stage.TakeSounds(), Strings{"tovak/GUI/navigate"});
    }
    stage.TapPad(PadKey::B);
    stage.Update();
    EXPECT_FALSE(Dialog().IsScreenActive()) << "the second press is the button's";
}

TEST_F(SettingsDialogTest, RowsWithNothingToChooseAreHiddenUntilThereIs)
{
    StartupOptions().noRumble = true;
    Start();
    Open(Dialog());
    StartupOptions().noRumble = false;
    for (const char* path : {"rumbleSpinner", "rumbleTxt", "commentarySpinner", "commentaryTxt"})
        EXPECT_FALSE(FrontEndStage::Find(Dialog(), path).IsVisible()) << path;

    const CommentaryManager commentary; // The game's, which has some.
    flow.bus.Post(sMessage(MessageType::ContentAdded));
    Settle();
    EXPECT_TRUE(FrontEndStage::Find(Dialog(), "commentarySpinner").IsVisible());
    EXPECT_TRUE(FrontEndStage::Find(Dialog(), "commentarySpinner").IsEnabled());
    EXPECT_TRUE(FrontEndStage::Find(Dialog(), "commentaryTxt").IsVisible());
}

TEST_F(SettingsDialogTest, AFailedWriteTakesInputAgainAndOffersToCloseAnyway)
{
    Start();
    std::filesystem::create_directories(HostPath(SaveFiles::kSettingsName)); // A folder where the file goes.
    Open(Dialog());
    Tap("musicSpinner", KeyId::Left);
    Click(Dialog(), "acceptBtn");
    stage.TapKey(KeyId::Escape);
    EXPECT_FALSE(stage.host->IsModalDialogOpen()) << "input waits while the settings are written";
    Settle();
    Answer(false);
    EXPECT_TRUE(Dialog().IsScreenActive());
    Click(Dialog(), "acceptBtn");
    Settle();
    Answer(true);
    EXPECT_FALSE(Dialog().IsScreenActive());
}

TEST_F(SettingsDialogTest, RestoringDefaultsOnAMonitorWithoutFullScreenModesKeepsTheWindow)
{
    FGraphics::Device().output.monitors = {{"Bare", {1920, 1080, 60}, {}}};
    Start();
    Open(Dialog());
    EXPECT_FALSE(FrontEndStage::Find(Dialog(), "fullscreenSpinner").IsEnabled());
    const FGraphics::sDisplayMode before = FGraphics::GetDisplaySettings().mode;
    Tap("musicSpinner", KeyId::Left, 2);
    Click(Dialog(), "revertBtn");
    Answer(true);

    EXPECT_FLOAT_EQ(flow.applied.back().musicVolume, 1.0f);
    EXPECT_EQ(SpinnerOf(Dialog(), "fullscreenSpinner").GetSelection(-1), 0);
    EXPECT_TRUE(FGraphics::GetDisplaySettings().windowed);
    EXPECT_EQ(FGraphics::GetDisplaySettings().mode, before);
    EXPECT_EQ(AcceptText(), "Accept");
    EXPECT_FALSE(Exists(SaveFiles::kSettingsName)) << "nothing is stored until accept";
}

TEST_F(SettingsDialogTest, ErasingProgressIsOfferedOnlyInTheFrontEnd)
{
    for (const auto& [state, enabled] : {std::pair{AppState::FrontEnd, true}, {AppState::Playing, false}})
    {
        flow.state = state;
        if (!help)
            Start();
        Open(Dialog());
        EXPECT_EQ(FrontEndStage::Find(Dialog(), "resetBtn").IsEnabled(), enabled);
        stage.host->GetManager().DeactivateForm(Dialog().GetScreenId());
        stage.Update();
    }
}

} // namespace
