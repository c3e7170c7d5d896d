#pragma once

#include "ui/Form.h"
#include "ui/widgets/Button.h"

class cUIHost;

/// The results of a sandbox level: one button back to the title.
class SandboxPostGameScreen final : public UI::Form
{
public:
    static constexpr const char* kLayout = "PostGameScreen.dulo";

    explicit SandboxPostGameScreen(cUIHost& host);

    void OnActivated() override;

private:
    void OnQuitClicked();

    cUIHost& host;
    UI::Button quitBtn;
};
