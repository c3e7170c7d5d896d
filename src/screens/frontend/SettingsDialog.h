#pragma once

#include "rendering/device/Display.h"
#include "ui/Form.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/NumericSpinner.h"
#include "ui/widgets/Spinner.h"
#include "util/AppMessageBus.h"

#include <array>
#include <cstdint>
#include <vector>

class cUIHost;
struct ProfileSettings;

/// The options screen. It edits the player's settings and the display's, previews every change at once, and stores
/// them on accept: the player's in the settings file, the display's in the graphics settings. Cancel puts back what
/// was in force when it opened.
class SettingsDialog final : public UI::Form
{
public:
    /// A display as the dialog compares them: the monitor is kept but never compared.
    struct sDisplayState
    {
        FGraphics::sAdapter monitor;
        FGraphics::sDisplayMode mode;
        FGraphics::sAspectRatio aspect;
        bool fullscreen = false;
    };

    /// After a display change, the old one returns unless the player keeps the new one within this time.
    static constexpr float kKeepDisplaySeconds = 15.0f;

    explicit SettingsDialog(cUIHost& host);

    void OnActivated() override;
    void OnDeactivated() override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    std::int32_t user = 0; ///< Whose settings are edited; the opener sets it.

private:
    class cQuiet;

    // Building.
    void BindOptions();
    void BindDisplay();
    void BindButtons();
    void BindCaptions();
    void ShowCaptionFocus(std::size_t row, bool focused);
    void FillLanguages() const;
    void UpdateCommentaryOption() const;

    // The player's settings and the widgets.
    void ReadSettings(const ProfileSettings& settings);
    void WriteSettings(ProfileSettings& settings) const;
    void OnSettingChanged();
    void OnEffectChanged();
    void WriteEffectSwitches() const;

    // The display.
    void OnFullscreenChanged();
    void OnDisplayChoiceChanged();
    void SetDisplayPending(bool pending);
    bool IsDisplayChoiceChanged() const;
    void FillResolutions(const FGraphics::sAdapter& monitor, const FGraphics::sDisplayMode& wanted);
    void FillAspectRatios(const FGraphics::sAdapter& monitor, FGraphics::sAspectRatio wanted);
    void RefreshDisplayControls();
    void SnapshotAppliedDisplay();
    void SnapshotInitialDisplay();
    bool ApplyDisplayMode(const sDisplayState& state);
    void ApplyDisplayChoice();
    void OnKeepDisplayAnswered(std::int32_t answer);
    void RestoreInitialDisplay();
    void ResetDisplayDefaults();
    /// An empty list stands for the mode in force.
    FGraphics::sDisplayMode SelectedMode() const;
    FGraphics::sAspectRatio SelectedAspect() const;
    void EnableFullscreenRow(bool enabled);

    // The buttons and the questions.
    void OnButtonFocused(const UI::Button& button);
    void OnAcceptClicked();
    void OnCancelClicked(const Input::sInputEvent& event);
    void OnCancelAnswered(std::int32_t answer);
    void OnRevertClicked(const Input::sInputEvent& event);
    void OnRevertAnswered(std::int32_t answer);
    void OnResetClicked(const Input::sInputEvent& event);
    void OnResetAnswered(std::int32_t answer);
    void OnSaveFailedAnswered(std::int32_t answer);
    void OnAppMessage(const sMessage& message);
    void Ask(std::uint32_t bodyHash, std::int32_t controller, void (SettingsDialog::*answered)(std::int32_t));
    bool OnKeyboardInput(const Input::sInputEvent& event);
    bool OnPadPress(const Input::sInputEvent& event);
    void FocusFirstIfNone() const;
    void Close();

    cUIHost& host;
    UI::NumericSpinner musicSpinner;
    UI::NumericSpinner soundSpinner;
    UI::NumericSpinner gammaSpinner;
    UI::Label gammaTxt;
    UI::Label rumbleTxt;
    UI::Spinner rumbleSpinner;
    UI::Spinner subtitleSpinner;
    UI::Spinner tipsSpinner;
    UI::Label commentaryTxt;
    UI::Spinner commentarySpinner;
    UI::Spinner buttonHelpSpinner;
    UI::Spinner scoresSpinner;
    UI::Spinner languageSpinner;
    UI::Spinner resolutionSpinner;
    UI::Spinner aspectSpinner;
    UI::Label aspectTxt;
    UI::Spinner fullscreenSpinner;
    UI::Label fullscreenTxt;
    UI::Spinner displacementSpinner;
    UI::Spinner bloomSpinner;
    UI::Spinner blurSpinner;
    UI::Button acceptBtn;
    UI::Button cancelBtn;
    UI::Button revertBtn;
    UI::Button resetBtn;
    /// Each row's caption, top to bottom and left column first, with its colour while the row has no focus.
    static constexpr std::size_t kRows = 16;
    std::array<UI::Label, kRows> captions;
    std::array<Colour32, kRows> captionColours{};

    const UI::Button* rememberedButton = &acceptBtn;
    bool dirty = false;
    bool displayPending = false;
    bool busy = false;
    bool quiet = false;
    AppMessageBus::ListenerId listenerId = 0;
    std::int32_t languageOnOpening = -1;

    sDisplayState applied;
    sDisplayState initial;
    bool initialDisplacement = false;
    bool initialBloom = false;
    bool initialBlur = false;
    bool fullscreenModesAvailable = false;
    std::vector<FGraphics::sDisplayMode> resolutions;
    std::vector<FGraphics::sAspectRatio> aspects;
};
