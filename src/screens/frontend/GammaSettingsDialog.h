#pragma once

#include "ui/Form.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/NumericSpinner.h"
#include "util/AppMessageBus.h"

#include <cstdint>
#include <functional>

class cUIHost;

/// Asks the player for the display's gamma. The spinner previews it at once; accepting stores it in the player's
/// settings, marked as confirmed when the display is full screen. A dark choice is confirmed by a question first.
class GammaSettingsDialog final : public UI::Form
{
public:
    /// With the spinner's value in hundredths, as the dialog closes.
    using ClosedCallback = std::function<void(float gamma)>;

    explicit GammaSettingsDialog(cUIHost& host);

    void OnActivated() override;
    void OnDeactivated() override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    /// Reports the change, and so previews it.
    void SetValue(std::int32_t hundredths) const;
    std::int32_t GetValue() const;

    ClosedCallback onClosed;
    std::int32_t user = 0; ///< Whose settings are written.

private:
    /// At or below this, the choice is asked about first.
    static constexpr float kLowGamma = 0.4f;

    void OnGammaChanged(float value) const;
    void OnAcceptClicked(const Input::sInputEvent& event);
    void OnLowGammaAnswered(std::int32_t answer);
    void Save();
    void OnAppMessage(const sMessage& message);
    void Close();

    cUIHost& host;
    UI::NumericSpinner gammaSpinner;
    UI::Button acceptBtn;
    UI::Button cancelBtn;
    AppMessageBus::ListenerId listenerId = 0;
};
