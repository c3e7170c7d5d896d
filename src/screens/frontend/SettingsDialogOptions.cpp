// The player's settings on the dialog's widgets, and their live preview.
#include "screens/frontend/SettingsDialog.h"

#include "input/InputThread.h"
#include "profile/ProfileSettings.h"
#include "profile/content/CommentaryManager.h"
#include "screens/frontend/SettingsQuiet.h"
#include "screens/frontend/SpinnerOptions.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "ui/ScreenManager.h"
#include "ui/widgets/SpinnerArrows.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/Utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

using SpinnerOptions::IsOn;

namespace
{

constexpr std::int32_t kVolumeSteps = 10;
constexpr std::int32_t kGammaSteps = 100;
constexpr std::int32_t kNoLanguage = -1;

void SetValue(const UI::NumericSpinner& spinner, std::int32_t value)
{
    if (UI::DuloNumericSpinner* instance = spinner.Get())
        instance->SetValue(value);
}

void SetMax(const UI::NumericSpinner& spinner, std::int32_t maximum)
{
    if (UI::DuloNumericSpinner* instance = spinner.Get())
        instance->SetMax(maximum);
}

float Fraction(const UI::NumericSpinner& spinner, std::int32_t steps)
{
    const UI::DuloNumericSpinner* instance = spinner.Get();
    const double value = instance ? instance->GetValue() : 0;
    return std::clamp(float(value / steps), 0.0f, 1.0f);
}

std::int32_t Steps(float fraction, std::int32_t steps)
{
    return std::int32_t(std::floor(fraction * float(steps) + 0.5f));
}

void SelectFlag(const UI::Spinner& spinner, const ProfileSettings& settings, ProfileSettings::Flag flag, bool shownOn)
{
    SpinnerOptions::Select(spinner, settings.Has(flag) == shownOn ? 1 : 0);
}

std::int32_t SelectedLanguage(const UI::Spinner& spinner)
{
    const UI::DuloSpinner* instance = spinner.Get();
    const std::int32_t selected = instance ? instance->GetSelection(UI::ItemContainer::kAnySlot) : UI::kNoIndex;
    const bool known = selected >= 0 && std::size_t(selected) < Localizer::kLocaleKeys.size();
    return known ? selected : kNoLanguage;
}

} // namespace

void SettingsDialog::BindOptions()
{
    BindWidget(rumbleTxt, "rumbleTxt");
    BindWidget(commentaryTxt, "commentaryTxt");
    BindWidget(gammaTxt, "gammaTxt");
    for (const auto& [spinner, name] : {std::pair{&rumbleSpinner, "rumbleSpinner"},
                                        {&subtitleSpinner, "subtitleSpinner"},
                                        {&tipsSpinner, "tipsSpinner"},
                                        {&commentarySpinner, "commentarySpinner"},
                                        {&buttonHelpSpinner, "buttonHelpSpinner"},
                                        {&scoresSpinner, "scoresSpinner"}})
    {
        BindWidget(*spinner, name);
        SpinnerOptions::AddOffOn(*spinner);
        spinner->onValueChanged = [this](std::int32_t, std::int32_t) { OnSettingChanged(); };
    }
    BindWidget(languageSpinner, "languageSpinner");
    FillLanguages();
    languageSpinner.onValueChanged = [this](std::int32_t, std::int32_t) { OnSettingChanged(); };
    for (const auto& [spinner, name, steps] : {std::tuple{&musicSpinner, "musicSpinner", kVolumeSteps},
                                               {&soundSpinner, "soundSpinner", kVolumeSteps},
                                               {&gammaSpinner, "gammaSpinner", kGammaSteps}})
    {
        BindWidget(*spinner, name);
        SetMax(*spinner, steps);
        spinner->onValueChanged = [this](float, float) { OnSettingChanged(); };
    }
}

// The caption shows the focus with the value, so that a pad player sees which row the d-pad has reached.
void SettingsDialog::BindCaptions()
{
    const std::array<std::pair<UI::Widget*, const char*>, kRows> rows{{
        {&musicSpinner, "musicTxt"},
        {&soundSpinner, "soundTxt"},
        {&gammaSpinner, "gammaTxt"},
        {&rumbleSpinner, "rumbleTxt"},
        {&subtitleSpinner, "subtitleTxt"},
        {&tipsSpinner, "tipsTxt"},
        {&commentarySpinner, "commentaryTxt"},
        {&buttonHelpSpinner, "buttonHelpTxt"},
        {&scoresSpinner, "scoresTxt"},
        {&languageSpinner, "languageTxt"},
        {&resolutionSpinner, "resolutionTxt"},
        {&aspectSpinner, "aspectTxt"},
        {&fullscreenSpinner, "fullscreenTxt"},
        {&displacementSpinner, "displacementTxt"},
        {&bloomSpinner, "bloomTxt"},
        {&blurSpinner, "blurTxt"},
    }};
    captionColours.fill(UI::DuloLabel::kNoOverride);
    for (std::size_t row = 0; row < kRows; ++row)
    {
        BindWidget(captions[row], rows[row].second);
        rows[row].first->onFocusGained = [this, row](std::uint32_t) { ShowCaptionFocus(row, true); };
        rows[row].first->onFocusLost = [this, row](std::uint32_t) { ShowCaptionFocus(row, false); };
    }
}

void SettingsDialog::ShowCaptionFocus(std::size_t row, bool focused)
{
    UI::DuloLabel* caption = captions[row].Get();
    if (!caption)
        return;
    if (!focused)
        return caption->SetTextColour(captionColours[row]);
    if (caption->GetTextColour() != UI::kSpinnerFocusedText)
        captionColours[row] = caption->GetTextColour();
    caption->SetTextColour(UI::kSpinnerFocusedText);
}

void SettingsDialog::FillLanguages() const
{
    SpinnerOptions::Clear(languageSpinner);
    for (const std::string_view key : Localizer::kLocaleKeys)
    {
        const LocString name = LocString::FromStringID("#locale_" + std::string(key));
        LogInfo(LogChannel::Game, "Language Option: %s", Util::Narrow(name.c_str()).c_str());
        SpinnerOptions::Add(languageSpinner, name);
    }
}

void SettingsDialog::UpdateCommentaryOption() const
{
    const bool any = CommentaryManager::Exists() && !CommentaryManager::Instance().GetCommentaries().empty();
    commentarySpinner.SetVisible(any);
    commentaryTxt.SetVisible(any);
    commentarySpinner.SetEnabled(any);
}

void SettingsDialog::ReadSettings(const ProfileSettings& settings)
{
    const cQuiet filling(*this);
    SelectFlag(rumbleSpinner, settings, ProfileSettings::kRumble, true);
    SelectFlag(subtitleSpinner, settings, ProfileSettings::kSubtitles, true);
    SelectFlag(tipsSpinner, settings, ProfileSettings::kTipsHidden, false);
    SelectFlag(buttonHelpSpinner, settings, ProfileSettings::kButtonHelpHidden, false);
    SelectFlag(scoresSpinner, settings, ProfileSettings::kScoresHidden, false);
    SelectFlag(commentarySpinner, settings, ProfileSettings::kCommentary, true);
    SetValue(musicSpinner, Steps(settings.musicVolume, kVolumeSteps));
    SetValue(soundSpinner, Steps(settings.effectsVolume, kVolumeSteps));
    SetValue(gammaSpinner, Steps(settings.gamma, kGammaSteps));
    SpinnerOptions::Select(languageSpinner, settings.language);
}

void SettingsDialog::WriteSettings(ProfileSettings& settings) const
{
    settings.Set(ProfileSettings::kRumble, IsOn(rumbleSpinner));
    settings.Set(ProfileSettings::kSubtitles, IsOn(subtitleSpinner));
    settings.Set(ProfileSettings::kTipsHidden, !IsOn(tipsSpinner));
    settings.Set(ProfileSettings::kButtonHelpHidden, !IsOn(buttonHelpSpinner));
    settings.Set(ProfileSettings::kScoresHidden, !IsOn(scoresSpinner));
    settings.Set(ProfileSettings::kCommentary, IsOn(commentarySpinner));
    settings.musicVolume = Fraction(musicSpinner, kVolumeSteps);
    settings.effectsVolume = Fraction(soundSpinner, kVolumeSteps);
    settings.gamma = Fraction(gammaSpinner, kGammaSteps);
    if (!FGraphics::GetDisplaySettings().windowed)
        settings.Set(ProfileSettings::kGammaConfirmed, true);
    settings.language = SelectedLanguage(languageSpinner);
}

void SettingsDialog::OnSettingChanged()
{
    if (quiet)
        return;
    dirty = true;
    ProfileSettings settings(host.GetInput().GetKeyboardController().GetBindings());
    WriteSettings(settings);
    cAppFlow::Instance().ApplySettings(settings);
}

void SettingsDialog::OnEffectChanged()
{
    if (quiet)
        return;
    dirty = true;
    WriteEffectSwitches();
}

void SettingsDialog::WriteEffectSwitches() const
{
    FGraphics::SetDisplacementEnabled(IsOn(displacementSpinner));
    FGraphics::SetBloomEnabled(IsOn(bloomSpinner));
    FGraphics::SetBlurEnabled(IsOn(blurSpinner));
}
