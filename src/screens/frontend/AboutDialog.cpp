#include "screens/frontend/AboutDialog.h"

#include "input/InputEvent.h"
#include "platform/desktop/WebLinks.h"
#include "screens/frontend/UIHost.h"
#include "ui/ScreenManager.h"

namespace
{

/// A click that calls the dialog's handler; each press opens its page once more.
UI::Callback<UI::Button&, const Input::sInputEvent&> Calls(AboutDialog& dialog, void (AboutDialog::*handler)())
{
    return [&dialog, handler](UI::Button&, const Input::sInputEvent&) { (dialog.*handler)(); };
}

} // namespace

AboutDialog::AboutDialog(cUIHost& host) : UI::Form(host.GetManager()), credits(host)
{
    LoadScreen("AboutDialog.dulo");
    BindWidget(creditsBtn, "creditsBtn");
    BindWidget(websiteBtn, "websiteBtn");
    BindWidget(twitterBtn, "twitterBtn");
    BindWidget(facebookBtn, "facebookBtn");
    BindWidget(forumsBtn, "forumsBtn");
    BindWidget(closeBtn, "closeBtn");
    creditsBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnCreditsClicked(event); };
    websiteBtn.onClick = Calls(*this, &AboutDialog::OnWebsiteClicked);
    twitterBtn.onClick = Calls(*this, &AboutDialog::OnTwitterClicked);
    facebookBtn.onClick = Calls(*this, &AboutDialog::OnFacebookClicked);
    forumsBtn.onClick = Calls(*this, &AboutDialog::OnForumsClicked);
    closeBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { Close(); };
}

// The handles let go of their widgets before the credits screen goes.
AboutDialog::~AboutDialog() = default;

void AboutDialog::OnActivated()
{
    creditsBtn.SetFocus();
}

void AboutDialog::OnCreditsClicked(const Input::sInputEvent& event)
{
    credits.SetController(std::int32_t(event.slot));
    GetManager().ActivateForm(credits.GetScreenId());
}

void AboutDialog::OnWebsiteClicked()
{
    Platform::OpenWebAddress(kWebsiteAddress);
}

void AboutDialog::OnTwitterClicked()
{
    Platform::OpenWebAddress(kNewsAddress);
}

void AboutDialog::OnFacebookClicked()
{
    Platform::OpenWebAddress(kCommunityAddress);
}

void AboutDialog::OnForumsClicked()
{
    Platform::OpenWebAddress(kForumsAddress);
}

bool AboutDialog::OnRawInput(const Input::sInputEvent& event)
{
    if (!Input::IsKeyboardEvent(event) || !Input::IsCancelReleased(event))
        return false;
    if (const UI::DuloButton* button = closeBtn.Get())
        button->PlayClickSound(false);
    Close();
    return true;
}

void AboutDialog::Close()
{
    GetManager().DeactivateForm(GetScreenId());
}
