#include "screens/frontend/AboutDialog.h"

#include "input/InputEvent.h"
#include "platform/desktop/WebLinks.h"
#include "screens/frontend/UIHost.h"
#include "ui/ScreenManager.h"

namespace
{

/// A click that opens the address in the desktop's browser, again on every press.
UI::Callback<UI::Button&, const Input::sInputEvent&> Opens(const char* address)
{
    return [address](UI::Button&, const Input::sInputEvent&) { Platform::OpenWebAddress(address); };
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
    websiteBtn.onClick = Opens(kWebsiteAddress);
    twitterBtn.onClick = Opens(kNewsAddress);
    facebookBtn.onClick = Opens(kCommunityAddress);
    forumsBtn.onClick = Opens(kForumsAddress);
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
