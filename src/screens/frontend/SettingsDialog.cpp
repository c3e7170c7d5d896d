#include "screens/frontend/SettingsDialog.h"

#include "input/InputEvent.h"
#include "input/InputThread.h"
#include "platform/window/Gamepads.h"
#include "profile/ProfileManager.h"
#include "screens/frontend/SettingsQuiet.h"
#include "screens/frontend/StoredSettings.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "ui/ScreenManager.h"
#include "util/StartupOptions.h"

using Platform::PadKey;

namespace
{

constexpr std::uint32_t kDiscardChangesBody = 0xE39603DFu;
constexpr std::uint32_t kRestoreDefaultsBody = 0x7027D8A3u;
constexpr std::uint32_t kEraseProgressBody = 0xF779FD90u;
constexpr cHashedString kSaveFailedHeader{0xBCDC73A8u};
constexpr cHashedString kSaveFailedBody{0x4A3976C9u};

void Enable(const UI::Widget& widget, bool enabled)
{
    if (UI::WidgetInstance* instance = widget.GetInstance())
        instance->SetEnabled(enabled);
}

void Show(const UI::Widget& widget, bool visible)
{
    if (UI::WidgetInstance* instance = widget.GetInstance())
        instance->SetVisible(visible);
}

} // namespace

SettingsDialog::SettingsDialog(cUIHost& host) : UI::Form(host.GetManager()), host(host)
{
    LoadScreen("SettingsDialog.dulo");
    const cQuiet filling(*this);
    BindButtons();
    BindOptions();
    BindDisplay();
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

    Enable(resetBtn, cAppFlow::Instance().GetState() == AppState::FrontEnd);
    const bool rumble = !StartupOptions().noRumble;
    Show(rumbleSpinner, rumble);
    Show(rumbleTxt, rumble);
    Enable(rumbleSpinner, rumble);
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

void SettingsDialog::OnButtonFocused(const UI::Button& button)
{
    if (&button != &resetBtn)
        rememberedButton = &button;
}

void SettingsDialog::OnAcceptClicked()
{
    if (displayPending)
    {
        ApplyDisplayChoice();
        return;
    }
    ProfileSettings settings;
    if (!ReadSettingsToStore(settings))
    {
        Close();
        return;
    }
    WriteSettings(settings);
    busy = true;
    if (!StoreSettings(std::uint32_t(user), settings))
    {
        busy = false;
        Close();
        return;
    }
    FGraphics::SaveSettings();
}

void SettingsDialog::OnCancelClicked(const Input::sInputEvent& event)
{
    if (dirty)
        Ask(kDiscardChangesBody, std::int32_t(event.slot), &SettingsDialog::OnCancelAnswered);
    else
        Close();
}

void SettingsDialog::OnCancelAnswered(std::int32_t answer)
{
    if (answer != 1)
    {
        FocusFirstIfNone();
        return;
    }
    if (ProfileSettings stored; ReadSettingsToStore(stored))
        cAppFlow::Instance().ApplySettings(stored);
    RestoreInitialDisplay();
    Close();
}

void SettingsDialog::OnRevertClicked(const Input::sInputEvent& event)
{
    Ask(kRestoreDefaultsBody, std::int32_t(event.slot), &SettingsDialog::OnRevertAnswered);
}

void SettingsDialog::OnRevertAnswered(std::int32_t answer)
{
    if (answer == 1)
    {
        dirty = true;
        const ProfileSettings defaults = ProfileManager::Exists()
                                             ? ProfileManager::Instance().MakeDefaultSettings()
                                             : ProfileSettings(host.GetInput().GetKeyboardController().GetBindings());
        ReadSettings(defaults);
        cAppFlow::Instance().ApplySettings(defaults);
        ResetDisplayDefaults();
    }
    FocusFirstIfNone();
}

void SettingsDialog::OnResetClicked(const Input::sInputEvent& event)
{
    Ask(kEraseProgressBody, std::int32_t(event.slot), &SettingsDialog::OnResetAnswered);
}

void SettingsDialog::OnResetAnswered(std::int32_t answer)
{
    if (answer != 1 || !ProfileManager::Exists())
        return;
    ProfileManager::Instance().DiscardSaveData(0);
    ProfileManager::Instance().FlushPendingSaves(true);
}

void SettingsDialog::OnAppMessage(const sMessage& message)
{
    switch (message.type)
    {
    case MessageType::ContentAdded:
    case MessageType::ContentRemoved:
        UpdateCommentaryOption();
        break;
    case MessageType::SettingsWritten:
        Close();
        break;
    case MessageType::SettingsWriteFailed:
        busy = false;
        host.ShowYesNoDialog(
            LocString::LocStringByHash(kSaveFailedHeader), LocString::LocStringByHash(kSaveFailedBody),
            [this](std::int32_t answer) { OnSaveFailedAnswered(answer); }, GetController(), 0.0f);
        break;
    default:
        break;
    }
}

void SettingsDialog::OnSaveFailedAnswered(std::int32_t answer)
{
    if (answer == 1)
        Close();
    else
        FocusFirstIfNone();
}

void SettingsDialog::Ask(std::uint32_t bodyHash, std::int32_t controller,
                         void (SettingsDialog::*answered)(std::int32_t))
{
    host.ShowYesNoDialog(
        LocString(), LocString::LocStringByHash(cHashedString(bodyHash)),
        [this, answered](std::int32_t answer) { (this->*answered)(answer); }, controller, 0.0f);
}

void SettingsDialog::FocusFirstIfNone() const
{
    if (const UI::Screen* screen = GetScreen(); screen && !screen->GetFocus())
        musicSpinner.SetFocus();
}

void SettingsDialog::Close()
{
    GetManager().DeactivateForm(GetScreenId());
}
