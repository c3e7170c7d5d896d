#pragma once

#include "ui/Form.h"
#include "ui/widgets/Button.h"

#include <memory>

class cUIHost;
class ControlsScreen;
class CreditsScreen;
class HowToPlayScreen;
class SettingsDialog;

/// The help menu: how to play, the controls, the settings and the credits, each opened over it.
class HelpOptionsDialog final : public UI::Form
{
public:
    explicit HelpOptionsDialog(cUIHost& host);
    ~HelpOptionsDialog() override;

    void OnActivated() override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    HowToPlayScreen& GetHowToPlay() const { return *howToPlay; }
    ControlsScreen& GetControls() const { return *controls; }
    SettingsDialog& GetSettings() const { return *settings; }
    CreditsScreen& GetCredits() const { return *credits; }

private:
    void OnHowToPlayClicked(const Input::sInputEvent& event) const;
    void OnControlsClicked(const Input::sInputEvent& event) const;
    void OnSettingsClicked(const Input::sInputEvent& event) const;
    void OnCreditsClicked(const Input::sInputEvent& event) const;
    /// With the clicking controller; this dialog stays open beneath.
    void Open(UI::Form& screen, const Input::sInputEvent& event) const;

    // Made in this order, and gone in the other after the buttons.
    std::unique_ptr<HowToPlayScreen> howToPlay;
    std::unique_ptr<ControlsScreen> controls;
    std::unique_ptr<SettingsDialog> settings;
    std::unique_ptr<CreditsScreen> credits;
    UI::Button howToPlayBtn;
    UI::Button controlsBtn;
    UI::Button settingsBtn;
    UI::Button creditsBtn;
    UI::Button closeBtn;
};
