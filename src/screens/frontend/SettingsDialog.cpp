#include "screens/frontend/SettingsDialog.h"

#include "input/InputEvent.h"
#include "platform/window/Gamepads.h"
#include "screens/frontend/SettingsQuiet.h"
#include "screens/frontend/StoredSettings.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "ui/ScreenManager.h"
#include "util/LocalizationManager.h"
#include "util/StartupOptions.h"

using Platform::PadKey;

SettingsDialog::SettingsDialog(cUIHost& host) : UI::Form(host.GetManager()), host(host)
{
    LoadScreen("SettingsDialog.dulo");
    const cQuiet filling(*this);
    BindButtons();
    BindOptions();
    BindDisplay();
    BindCaptions();
}

void SettingsDialog::BindButtons()
{
    acceptBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { OnAcceptClicked(); };
    cancelBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnCancelClicked(event); };
    revertBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnRevertClicked(event); };
    resetBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnResetClicked(event); };
    for (UI::Button* button : {&acceptBtn, &cancelBtn, &revertBtn, &resetBtn})
        button->onFocusGained = [this, button](std::uint32_t) { OnButtonFocused(*button); };
    BindWidget(acceptBtn, "acceptBtn");
    BindWidget(cancelBtn, "cancelBtn");
    BindWidget(revertBtn, "revertBtn");
    BindWidget(resetBtn, "resetBtn");
}

void SettingsDialog::OnActivated()
{
    listenerId = cAppFlow::Instance().GetMessageBus().AddListener([this](const sMessage& m) { OnAppMessage(m); });
    rememberedButton = &acceptBtn;
    languageOnOpening = Localizer::LocalizationManager::Exists()
                            ? std::int32_t(Localizer::LocalizationManager::Instance().GetLocale())
                            : -1;
    musicSpinner.SetFocus();
    // A damaged record shows the defaults, which accept then stores over it.
    if (ProfileSettings stored; ReadSettingsToStore(stored))
        ReadSettings(stored);

    fullscreenModesAvailable = !FGraphics::EnumerateModes(FGraphics::GetDisplaySettings().adapter).empty();
    EnableFullscreenRow(fullscreenModesAvailable);
    SnapshotInitialDisplay();
    RefreshDisplayControls();
    SnapshotAppliedDisplay();
    SetDisplayPending(false);
    dirty = false;
    busy = false;

    resetBtn.SetEnabled(cAppFlow::Instance().GetState() == AppState::FrontEnd);
    const bool rumble = !StartupOptions().noRumble;
    rumbleSpinner.SetVisible(rumble);
    rumbleTxt.SetVisible(rumble);
    rumbleSpinner.SetEnabled(rumble);
    UpdateCommentaryOption();
}

void SettingsDialog::OnDeactivated()
{
    cAppFlow::Instance().GetMessageBus().RemoveListener(listenerId);
}

bool SettingsDialog::OnRawInput(const Input::sInputEvent& event)
{
    if (busy)
        return true;
    if (Input::IsKeyboardEvent(event))
        return OnKeyboardInput(event);
    if (event.kind == Input::EventKind::PadPress && rememberedButton->HasFocus())
        return OnPadPress(event);
    return false;
}

bool SettingsDialog::OnKeyboardInput(const Input::sInputEvent& event)
{
    if (Input::IsCancelReleased(event))
    {
        if (const UI::DuloButton* button = cancelBtn.Get())
            button->PlayClickSound(false);
        OnCancelClicked(event);
        return true;
    }
    const bool pressOrRepeat = Input::IsPressEvent(event) || Input::IsRepeatEvent(event);
    if (!pressOrRepeat || !Input::IsNavigateDown(event) || !blurSpinner.HasFocus())
        return false;
    blurSpinner.PlaySound("navigate"_hash);
    rememberedButton->SetFocus();
    return true;
}

bool SettingsDialog::OnPadPress(const Input::sInputEvent& event)
{
    const UI::Button* target = nullptr;
    switch (PadKey(event.key))
    {
    case PadKey::A:
        target = &acceptBtn;
        break;
    case PadKey::B:
        target = &cancelBtn;
        break;
    case PadKey::X:
        target = &revertBtn;
        break;
    default:
        return false;
    }
    if (target->HasFocus())
    {
        GetScreen()->SetFocus(nullptr);
        return false;
    }
    target->PlaySound("navigate"_hash);
    target->SetFocus();
    return true;
}
