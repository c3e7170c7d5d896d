#include "screens/frontend/ControlsScreen.h"

#include "input/InputEvent.h"
#include "input/InputThread.h"
#include "profile/ProfileManager.h"
#include "screens/frontend/CloseFormOnYes.h"
#include "screens/frontend/StoredSettings.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "ui/ScreenManager.h"

#include <string>

namespace
{

constexpr cHashedString kItemWord{0xE69CB40Fu};
constexpr cHashedString kCancelQuestion{0xE39603DFu};
constexpr cHashedString kRevertQuestion{0x7027D8A3u};
constexpr cHashedString kErrorHeader{0xBCDC73A8u};
constexpr cHashedString kSaveErrorText{0x4A3976C9u};
constexpr std::uint32_t kItemCount = 4;
/// The profile's primary user, whose settings hold the keyboard's keys.
constexpr std::uint32_t kSettingsUser = 0;

/// A page's own widgets show, and work, only with it.
void Show(const UI::Widget& widget, bool visible)
{
    widget.SetVisible(visible);
    widget.SetEnabled(visible);
}

} // namespace

ControlsScreen::ControlsScreen(cUIHost& host) : UI::Form(host.GetManager()), host(host)
{
    LoadScreen("ControlsScreen.dulo");
    acceptBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { OnAccept(); };
    cancelBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnCancel(event); };
    revertBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnRevert(event); };
    prevBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnPrev(event); };
    nextBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnNext(event); };
    for (UI::Button* footer : {&acceptBtn, &cancelBtn, &revertBtn})
        footer->onFocusGained = [this, footer](std::uint32_t) { OnFooterFocusGained(*footer); };
    for (const auto& [button, name] : {std::pair{&acceptBtn, "acceptBtn"},
                                       {&cancelBtn, "cancelBtn"},
                                       {&revertBtn, "revertBtn"},
                                       {&prevBtn, "prevBtn"},
                                       {&nextBtn, "nextBtn"}})
        BindWidget(*button, name);
    BindWidget(xboxControllerGroup, "xboxControllerGroup");
    BindWidget(keyboardGroup, "keyboardGroup");
    BindSlots();
}

void ControlsScreen::OnActivated()
{
    for (std::uint32_t n = 1; n <= kItemCount; ++n)
    {
        UI::Label caption;
        if (keyboardGroup.BindChild(caption, ("item" + std::to_string(n) + "Txt").c_str()))
            caption.SetText(LocString::Printf(L"%s %d", LocString::LocStringByHash(kItemWord), n));
    }
    host.SetKeyRemapping(false);
    listenerId = cAppFlow::Instance().GetMessageBus().AddListener([this](const sMessage& m) { OnAppMessage(m); });
    edited = host.GetInput().GetKeyboardController().GetBindings();
    rememberedFooter = &acceptBtn;
    UpdateSlotLabels();
    const std::int32_t controller = GetController();
    if (controller == -1 || controller == std::int32_t(Input::kKeyboardSlot))
        ShowKeyboardPage(true);
    else
        ShowControllerPage(false);
    changed = false;
    saving = false;
}

void ControlsScreen::OnDeactivated()
{
    cAppFlow::Instance().GetMessageBus().RemoveListener(listenerId);
    host.SetKeyRemapping(true);
}

void ControlsScreen::ShowControllerPage(bool focus)
{
    Show(xboxControllerGroup, true);
    Show(keyboardGroup, false);
    Show(prevBtn, true);
    Show(nextBtn, false);
    Show(revertBtn, false);
    GetScreen()->SetControllerOverride(nullptr);
    if (focus)
        prevBtn.SetFocus();
    else
        GetScreen()->SetFocus(nullptr);
    captureSlot = kNoCapture;
}

void ControlsScreen::ShowKeyboardPage(bool focus)
{
    Show(xboxControllerGroup, false);
    Show(keyboardGroup, true);
    Show(prevBtn, false);
    Show(nextBtn, true);
    Show(revertBtn, true);
    GetScreen()->SetControllerOverride(&host.GetInput().GetKeyboardController());
    if (focus)
        slots[0].button.SetFocus();
    else
        GetScreen()->SetFocus(nullptr);
    captureSlot = kNoCapture;
}

/// A page turned from a pad leaves the focus to the pad's own moves.
void ControlsScreen::OnPrev(const Input::sInputEvent& event)
{
    ShowKeyboardPage(!Input::IsControllerEvent(event));
}

void ControlsScreen::OnNext(const Input::sInputEvent& event)
{
    ShowControllerPage(!Input::IsControllerEvent(event));
}

void ControlsScreen::OnFooterFocusGained(UI::Button& footer)
{
    rememberedFooter = &footer;
}

void ControlsScreen::FocusFooter()
{
    if (!rememberedFooter->IsEnabled())
        rememberedFooter = acceptBtn.IsEnabled() ? &acceptBtn : revertBtn.IsEnabled() ? &revertBtn : &cancelBtn;
    rememberedFooter->SetFocus();
}

void ControlsScreen::OnAccept()
{
    host.GetInput().SetKeyboardBindings(edited);
    ProfileSettings settings;
    if (!ReadSettingsToStore(settings))
    {
        Close();
        return;
    }
    settings.bindings = edited;
    saving = true;
    if (!ProfileManager::Instance().SetSettings(kSettingsUser, settings))
    {
        saving = false;
        Close();
    }
}

void ControlsScreen::OnCancel(const Input::sInputEvent& event)
{
    if (!changed)
    {
        Close();
        return;
    }
    host.ShowYesNoDialog(LocString(), LocString::LocStringByHash(kCancelQuestion), CloseFormOnYes(*this),
                         std::int32_t(event.slot), 0.0f);
}

void ControlsScreen::OnRevert(const Input::sInputEvent& event)
{
    host.ShowYesNoDialog(
        LocString(), LocString::LocStringByHash(kRevertQuestion),
        [this](std::int32_t answer) {
            if (answer == 1)
                OnRevertConfirmed();
        },
        std::int32_t(event.slot), 0.0f);
}

void ControlsScreen::OnRevertConfirmed()
{
    changed = true;
    host.GetInput().ResetKeyboardBindings();
    edited = host.GetInput().GetKeyboardController().GetBindings();
    acceptBtn.SetEnabled(true);
    UpdateSlotLabels();
    UpdateSlotColours();
}

void ControlsScreen::OnAppMessage(const sMessage& message)
{
    if (message.type == MessageType::SettingsWritten)
        Close();
    else if (message.type == MessageType::SettingsWriteFailed)
    {
        saving = false;
        host.ShowYesNoDialog(LocString::LocStringByHash(kErrorHeader), LocString::LocStringByHash(kSaveErrorText),
                             CloseFormOnYes(*this), GetController(), 0.0f);
    }
}

void ControlsScreen::Close()
{
    GetManager().DeactivateForm(GetScreenId());
}

void ControlsScreen::PlaySound(cHashedString name) const
{
    GetManager().GetSounds().Play(name);
}
