#pragma once

#include "screens/frontend/CreditsScreen.h"
#include "ui/Form.h"
#include "ui/widgets/Button.h"

class cUIHost;

/// The game's credits on request, and links to the project's pages on the web.
class AboutDialog final : public UI::Form
{
public:
    static constexpr const char* kWebsiteAddress = "https://vantorel.example/";
    static constexpr const char* kNewsAddress = "https://vantorel.example/news";
    static constexpr const char* kCommunityAddress = "https://vantorel.example/community";
    static constexpr const char* kForumsAddress = "https://vantorel.example/forums";

    explicit AboutDialog(cUIHost& host);
    ~AboutDialog() override;

    void OnActivated() override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    const CreditsScreen& GetCredits() const { return credits; }

private:
    void OnCreditsClicked(const Input::sInputEvent& event);
    void OnWebsiteClicked();
    void OnTwitterClicked();
    void OnFacebookClicked();
    void OnForumsClicked();
    void Close();

    CreditsScreen credits;
    UI::Button creditsBtn;
    UI::Button websiteBtn;
    UI::Button twitterBtn;
    UI::Button facebookBtn;
    UI::Button forumsBtn;
    UI::Button closeBtn;
};
