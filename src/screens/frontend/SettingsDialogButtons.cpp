// The settings dialog's buttons, the questions they ask and the answers to them, and the settings file's answer.
#include "screens/frontend/SettingsDialog.h"

#include "input/InputEvent.h"
#include "input/InputThread.h"
#include "profile/ProfileManager.h"
#include "screens/frontend/StoredSettings.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "ui/ScreenManager.h"

namespace
{

constexpr std::uint32_t kDiscardChangesBody = 0xE39603DFu;
constexpr std::uint32_t kRestoreDefaultsBody = 0x7027D8A3u;
constexpr std::uint32_t kEraseProgressBody = 0xF779FD90u;
constexpr cHashedString kSaveFailedHeader{0xBCDC73A8u};
constexpr cHashedString kSaveFailedBody{0x4A3976C9u};

} // namespace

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
    {
        // A first start stores nothing, and its defaults take the language of the moment, which the preview set.
        stored.language = languageOnOpening;
        cAppFlow::Instance().ApplySettings(stored);
    }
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
