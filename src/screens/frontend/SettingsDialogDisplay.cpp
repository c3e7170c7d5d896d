// The display's side of the settings dialog: its modes and ratios, the change with its time to keep it, and the
// effect switches.
#include "screens/frontend/SettingsDialog.h"

#include "screens/frontend/SettingsQuiet.h"
#include "screens/frontend/SpinnerOptions.h"
#include "screens/frontend/UIHost.h"
#include "util/Colour.h"

#include <numeric>

using FGraphics::sAdapter;
using FGraphics::sAspectRatio;
using FGraphics::sDisplayMode;
using SpinnerOptions::IsOn;

namespace
{

constexpr Colour32 kCaptionEnabled{255, 255, 255, 255};
const Colour32 kCaptionDisabled = Colour{0.5f, 0.5f, 0.5f, 1.0f}.ToBytes();
constexpr sDisplayMode kDefaultMode{1280, 720, PixelFormat::X8R8G8B8};
constexpr sAspectRatio kWindowRatio{16, 9};

bool SameRatio(sAspectRatio a, sAspectRatio b)
{
    return std::uint64_t(a.width) * b.height == std::uint64_t(b.width) * a.height;
}

void EnableWithCaption(const UI::Widget& widget, UI::Label& caption, bool enabled)
{
    widget.SetEnabled(enabled);
    caption.SetColour(enabled ? kCaptionEnabled : kCaptionDisabled);
}

SettingsDialog::sDisplayState CurrentDisplay()
{
    const FGraphics::sDisplaySettings& settings = FGraphics::GetDisplaySettings();
    return {settings.adapter, settings.mode, settings.aspect, !settings.windowed};
}

LocString ModeText(const sDisplayMode& mode)
{
    const std::uint32_t divisor = std::max(std::gcd(mode.width, mode.height), 1u);
    return LocString::Printf(L"%dx%d (%d:%d)", mode.width, mode.height, mode.width / divisor, mode.height / divisor);
}

sAdapter DefaultMonitor()
{
    const std::vector<sAdapter> monitors = FGraphics::EnumerateAdapters();
    for (const sAdapter& monitor : monitors)
        if (monitor.ordinal == 0)
            return monitor;
    return monitors.empty() ? sAdapter{} : monitors.front();
}

} // namespace

void SettingsDialog::BindDisplay()
{
    BindWidget(resolutionSpinner, "resolutionSpinner");
    BindWidget(aspectSpinner, "aspectSpinner");
    BindWidget(aspectTxt, "aspectTxt");
    BindWidget(fullscreenSpinner, "fullscreenSpinner");
    BindWidget(fullscreenTxt, "fullscreenTxt");
    SpinnerOptions::AddOffOn(fullscreenSpinner);
    for (const auto& [spinner, name] : {std::pair{&displacementSpinner, "displacementSpinner"},
                                        {&bloomSpinner, "bloomSpinner"},
                                        {&blurSpinner, "blurSpinner"}})
    {
        BindWidget(*spinner, name);
        SpinnerOptions::AddOffOn(*spinner);
        spinner->onValueChanged = [this](std::int32_t, std::int32_t) { OnEffectChanged(); };
    }
    resolutionSpinner.onValueChanged = [this](std::int32_t, std::int32_t) { OnDisplayChoiceChanged(); };
    aspectSpinner.onValueChanged = [this](std::int32_t, std::int32_t) { OnDisplayChoiceChanged(); };
    fullscreenSpinner.onValueChanged = [this](std::int32_t, std::int32_t) { OnFullscreenChanged(); };
}

void SettingsDialog::EnableFullscreenRow(bool enabled)
{
    EnableWithCaption(fullscreenSpinner, fullscreenTxt, enabled);
}

void SettingsDialog::OnFullscreenChanged()
{
    if (quiet)
        return;
    {
        const cQuiet filling(*this);
        const sDisplayState current = CurrentDisplay();
        FillResolutions(current.monitor, current.mode);
        FillAspectRatios(current.monitor, current.aspect);
    }
    SetDisplayPending(IsDisplayChoiceChanged());
}

void SettingsDialog::OnDisplayChoiceChanged()
{
    if (!quiet)
        SetDisplayPending(IsDisplayChoiceChanged());
}

void SettingsDialog::SetDisplayPending(bool pending)
{
    displayPending = pending;
    acceptBtn.SetText(LocString::FromStringID(pending ? "#settings_apply" : "#settings_accept"));
}

sDisplayMode SettingsDialog::SelectedMode() const
{
    const auto selected = std::size_t(SpinnerOptions::Selected(resolutionSpinner));
    return selected < resolutions.size() ? resolutions[selected] : applied.mode;
}

sAspectRatio SettingsDialog::SelectedAspect() const
{
    const auto selected = std::size_t(SpinnerOptions::Selected(aspectSpinner));
    return selected < aspects.size() ? aspects[selected] : applied.aspect;
}

bool SettingsDialog::IsDisplayChoiceChanged() const
{
    return SelectedMode() != applied.mode || !SameRatio(SelectedAspect(), applied.aspect) ||
           IsOn(fullscreenSpinner) != applied.fullscreen;
}

void SettingsDialog::FillResolutions(const sAdapter& monitor, const sDisplayMode& wanted)
{
    resolutions = IsOn(fullscreenSpinner) ? FGraphics::EnumerateModes(monitor) : FGraphics::GetWindowedModes(monitor);
    SpinnerOptions::Clear(resolutionSpinner);
    std::int32_t chosen = 0;
    for (std::size_t i = 0; i < resolutions.size(); ++i)
    {
        if (resolutions[i] == wanted)
            chosen = std::int32_t(i);
        SpinnerOptions::Add(resolutionSpinner, ModeText(resolutions[i]));
    }
    SpinnerOptions::Select(resolutionSpinner, chosen);
}

void SettingsDialog::FillAspectRatios(const sAdapter& monitor, sAspectRatio wanted)
{
    aspects = IsOn(fullscreenSpinner) ? FGraphics::GetAspectRatios(monitor) : std::vector{kWindowRatio.Reduced()};
    SpinnerOptions::Clear(aspectSpinner);
    std::int32_t chosen = 0;
    for (std::size_t i = 0; i < aspects.size(); ++i)
    {
        if (SameRatio(aspects[i], wanted))
            chosen = std::int32_t(i);
        SpinnerOptions::Add(aspectSpinner, LocString::Printf(L"%d:%d", aspects[i].width, aspects[i].height));
    }
    SpinnerOptions::Select(aspectSpinner, chosen);
}

void SettingsDialog::RefreshDisplayControls()
{
    const cQuiet filling(*this);
    const FGraphics::sDisplaySettings& settings = FGraphics::GetDisplaySettings();
    const bool fullscreen = fullscreenModesAvailable && !settings.windowed;
    SpinnerOptions::Select(fullscreenSpinner, fullscreen ? 1 : 0);
    EnableWithCaption(gammaSpinner, gammaTxt, fullscreen);
    EnableWithCaption(aspectSpinner, aspectTxt, fullscreen);
    SpinnerOptions::Select(displacementSpinner, settings.displacement ? 1 : 0);
    SpinnerOptions::Select(bloomSpinner, settings.bloom ? 1 : 0);
    SpinnerOptions::Select(blurSpinner, settings.blur ? 1 : 0);
    FillResolutions(settings.adapter, settings.mode);
    FillAspectRatios(settings.adapter, settings.aspect);
}

void SettingsDialog::SnapshotAppliedDisplay()
{
    applied = CurrentDisplay();
}

void SettingsDialog::SnapshotInitialDisplay()
{
    initial = CurrentDisplay();
    initial.fullscreen = fullscreenModesAvailable && initial.fullscreen;
    const FGraphics::sDisplaySettings& settings = FGraphics::GetDisplaySettings();
    initialDisplacement = settings.displacement;
    initialBloom = settings.bloom;
    initialBlur = settings.blur;
}

bool SettingsDialog::ApplyDisplayMode(const sDisplayState& state)
{
    const sDisplayState current = CurrentDisplay();
    if (state.monitor.ordinal == current.monitor.ordinal && state.mode == current.mode &&
        SameRatio(state.aspect, current.aspect) && state.fullscreen == current.fullscreen)
        return false;
    const bool changed = FGraphics::ChangeDisplayMode(state.aspect, state.monitor, state.mode, state.fullscreen);
    RefreshDisplayControls();
    return changed;
}

void SettingsDialog::ApplyDisplayChoice()
{
    SnapshotAppliedDisplay();
    sDisplayState wanted{applied.monitor, SelectedMode(), SelectedAspect(), IsOn(fullscreenSpinner)};
    if (wanted.fullscreen)
        FGraphics::ValidateFullscreenMode(wanted.mode);
    else
    {
        FGraphics::ClampWindowedSize(wanted.mode);
        wanted.aspect = kWindowRatio;
    }
    if (ApplyDisplayMode(wanted))
        host.ShowYesNoDialog(
            LocString(), LocString::LocStringByHash(cHashedString(0x26A8A885u)),
            [this](std::int32_t answer) { OnKeepDisplayAnswered(answer); }, GetController(), kKeepDisplaySeconds);
    else
        dirty = true;
    SetDisplayPending(false);
}

void SettingsDialog::OnKeepDisplayAnswered(std::int32_t answer)
{
    if (answer == 1)
    {
        dirty = true;
        SnapshotAppliedDisplay();
    }
    else
        ApplyDisplayMode(applied);
}

void SettingsDialog::RestoreInitialDisplay()
{
    FGraphics::SetDisplacementEnabled(initialDisplacement);
    FGraphics::SetBloomEnabled(initialBloom);
    FGraphics::SetBlurEnabled(initialBlur);
    ApplyDisplayMode(initial);
}

void SettingsDialog::ResetDisplayDefaults()
{
    const cQuiet filling(*this);
    const sAdapter monitor = DefaultMonitor();
    // Full screen only where the monitor has a mode for it; elsewhere the window stays.
    const bool fullscreen = !FGraphics::EnumerateModes(monitor).empty();
    for (const UI::Spinner* spinner : {&displacementSpinner, &bloomSpinner, &blurSpinner})
        SpinnerOptions::Select(*spinner, 1);
    SpinnerOptions::Select(fullscreenSpinner, fullscreen ? 1 : 0);
    FillResolutions(monitor, kDefaultMode);
    FillAspectRatios(monitor, sAspectRatio{kDefaultMode.width, kDefaultMode.height}.Reduced());
    WriteEffectSwitches();
    ApplyDisplayMode({monitor, SelectedMode(), SelectedAspect(), fullscreen});
}
