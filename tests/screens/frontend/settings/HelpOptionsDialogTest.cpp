#include "screens/frontend/settings/SettingsStage.h"

#include "screens/frontend/ControlsScreen.h"
#include "screens/frontend/CreditsScreen.h"
#include "screens/frontend/HowToPlayScreen.h"
#include "screens/frontend/SettingsDialog.h"

namespace
{

using Strings = std::vector<std::string>;

class HelpOptionsTest : public SettingsStage
{
protected:
    void SetUp() override
    {
        Start();
        Open(*help);
    }
};

TEST_F(HelpOptionsTest, EachButtonOpensItsScreenOverTheMenuWithTheClickingController)
{
    EXPECT_TRUE(FrontEndStage::IsFocused(*help, "howToPlayBtn"));
    const std::pair<const char*, const UI::Form*> cases[] = {{"howToPlayBtn", &help->GetHowToPlay()},
                                                             {"controlsBtn", &help->GetControls()},
                                                             {"settingsBtn", &help->GetSettings()},
                                                             {"creditsBtn", &help->GetCredits()}};
    for (const auto& [button, screen] : cases)
    {
        auto& instance = static_cast<UI::DuloButton&>(FrontEndStage::Find(*help, button));
        instance.Click({.kind = Input::EventKind::PadRelease, .user = 2, .slot = 1, .key = 1});
        stage.Update();
        EXPECT_TRUE(screen->IsScreenActive()) << button;
        EXPECT_EQ(screen->GetController(), 1) << button;
        EXPECT_TRUE(help->IsScreenActive()) << button;
        stage.host->GetManager().DeactivateForm(screen->GetScreenId());
        stage.Update();
    }
    EXPECT_EQ(help->GetSettings().user, 2);
}

TEST_F(HelpOptionsTest, EscapeClosesItWithTheCloseButtonsSoundAndAPadCancelIsLeftToTheButton)
{
    stage.Pad(Input::EventKind::PadRelease, Platform::PadKey::Back);
    EXPECT_TRUE(help->IsScreenActive());
    stage.TakeSounds();
    stage.Key(Input::EventKind::KeyRelease, Input::KeyId::Escape);
    stage.Update();
    EXPECT_FALSE(help->IsScreenActive());
    const auto& closeBtn = static_cast<UI::DuloButton&>(FrontEndStage::Find(*help, "closeBtn"));
    EXPECT_EQ(stage.TakeSounds(),
              Strings{closeBtn.IsBackButton() ? "tovak/GUI/buttonclick_back" : "tovak/GUI/buttonclick"});
}

} // namespace
