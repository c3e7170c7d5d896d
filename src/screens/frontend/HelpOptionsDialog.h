#pragma once

#include "ui/Form.h"
#include "ui/widgets/Button.h"

#include <memory>

class cUIHost;
class ControlsScreen;
class SettingsDialog;

/// The help menu: how to play, the controls, the settings and the credits, each opened over it.
class HelpOptionsDialog final : public UI::Form
{
public:
    explicit HelpOptionsDialog(cUIHost& host);
    ~HelpOptionsDialog() override;

    void OnActivated() override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    ControlsScreen& GetControls() const { return *controls; }
    SettingsDialog& GetSettings() const { return *settings; }

private:
    void Open(UI::Form& screen, const Input::sInputEvent& event) const;

    std::unique_ptr<ControlsScreen> controls;
    std::unique_ptr<SettingsDialog> settings;
    UI::Button howToPlayBtn;
    UI::Button controlsBtn;
    UI::Button settingsBtn;
    UI::Button creditsBtn;
    UI::Button closeBtn;
};
