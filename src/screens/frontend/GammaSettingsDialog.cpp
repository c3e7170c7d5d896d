#include "screens/frontend/GammaSettingsDialog.h"

#include "input/InputEvent.h"
#include "input/KeyIds.h"
#include "platform/window/Gamepads.h"
#include "rendering/device/Display.h"
#include "rendering/device/Graphics.h"
#include "screens/frontend/CloseFormOnYes.h"
#include "screens/frontend/StoredSettings.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"

#include <algorithm>

namespace
{

constexpr std::int32_t kMaxHundredths = 100;
constexpr cHashedString kLowGammaHeader{0x556BC7CCu};
constexpr cHashedString kLowGammaBody{0x41129A8Eu};
constexpr cHashedString kSaveFailedHeader{0xBCDC73A8u};
constexpr cHashedString kSaveFailedBody{0x4A3976C9u};

bool IsUpPress(const Input::sInputEvent& event)
{
    using Platform::PadKey;
    const auto pad = PadKey(event.key);
    if (event.kind == Input::EventKind::PadPress)
        return pad == PadKey::StickUp || pad == PadKey::DpadUp;
    return event.kind == Input::EventKind::KeyPress && Input::KeyId(event.key) == Input::KeyId::Up;
}

bool IsKeyboardDownPress(const Input::sInputEvent& event)
{
    return event.kind == Input::EventKind::KeyPress && Input::IsNavigateDown(event);
}

} // namespace

GammaSettingsDialog::GammaSettingsDialog(cUIHost& host) : UI::Form(host.GetManager()), host(host)
{
    LoadScreen("GammaSettingsDialog.dulo");
    gammaSpinner.onValueChanged = [this](float, float value) { OnGammaChanged(value); };
    acceptBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnAcceptClicked(event); };
    cancelBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { Close(); };
    BindWidget(gammaSpinner, "gammaSpinner");
    BindWidget(acceptBtn, "acceptBtn");
    BindWidget(cancelBtn, "cancelBtn");
    if (UI::DuloNumericSpinner* spinner = gammaSpinner.Get())
        spinner->SetMax(kMaxHundredths);
}

void GammaSettingsDialog::SetValue(std::int32_t hundredths) const
{
    if (UI::DuloNumericSpinner* spinner = gammaSpinner.Get())
        spinner->SetValue(hundredths);
}

std::int32_t GammaSettingsDialog::GetValue() const
{
    const UI::DuloNumericSpinner* spinner = gammaSpinner.Get();
    return spinner ? spinner->GetValue() : 0;
}

void GammaSettingsDialog::OnActivated()
{
    listenerId = cAppFlow::Instance().GetMessageBus().AddListener([this](const sMessage& m) { OnAppMessage(m); });
    gammaSpinner.SetFocus();
    acceptBtn.SetEnabled(true);
    cancelBtn.SetVisible(false);
}

void GammaSettingsDialog::OnDeactivated()
{
    cAppFlow::Instance().GetMessageBus().RemoveListener(listenerId);
    if (onClosed)
        onClosed(float(GetValue()) / 100.0f);
}

bool GammaSettingsDialog::OnRawInput(const Input::sInputEvent& event)
{
    if (IsUpPress(event))
        gammaSpinner.SetFocus();
    else if (IsKeyboardDownPress(event))
        acceptBtn.SetFocus();
    else
        return false;
    return true;
}

void GammaSettingsDialog::OnGammaChanged(float value) const
{
    FGraphics::SetGamma(value / 100.0f);
}

void GammaSettingsDialog::OnAcceptClicked(const Input::sInputEvent& event)
{
    const auto gamma = float(double(GetValue()) / 100.0);
    if (gamma > kLowGamma)
    {
        Save();
        return;
    }
    host.ShowYesNoDialog(
        LocString::LocStringByHash(kLowGammaHeader), LocString::LocStringByHash(kLowGammaBody),
        [this](std::int32_t answer) { OnLowGammaAnswered(answer); }, std::int32_t(event.slot), 0.0f);
}

void GammaSettingsDialog::OnLowGammaAnswered(std::int32_t answer)
{
    if (answer == 1)
        Save();
}

void GammaSettingsDialog::Save()
{
    ProfileSettings settings;
    if (!ReadSettingsToStore(settings))
    {
        Close();
        return;
    }
    acceptBtn.SetEnabled(false);
    settings.gamma = std::clamp(float(double(GetValue()) / 100.0), 0.0f, 1.0f);
    if (!FGraphics::GetDisplaySettings().windowed)
        settings.Set(ProfileSettings::kGammaConfirmed, true);
    StoreSettings(std::uint32_t(user), settings);
}

void GammaSettingsDialog::OnAppMessage(const sMessage& message)
{
    if (message.type == MessageType::SettingsWritten)
        Close();
    else if (message.type == MessageType::SettingsWriteFailed)
    {
        acceptBtn.SetEnabled(true);
        host.ShowYesNoDialog(LocString::LocStringByHash(kSaveFailedHeader), LocString::LocStringByHash(kSaveFailedBody),
                             CloseFormOnYes(*this), GetController(), 0.0f);
    }
}

void GammaSettingsDialog::Close()
{
    GetManager().DeactivateForm(GetScreenId());
}
