#pragma once

#include "screens/campaign/hud/WidgetTween.h"
#include "ui/Form.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "util/AppMessageBus.h"

#include <array>
#include <memory>

class cUIHost;
class MainMenuScreen;

/// The first screen the player acts on: the title picture, with birds crossing and fog drifting under the front
/// end's music, and a prompt to continue. Continuing opens the main menu, which the title owns and keeps running
/// over it; coming back from a level goes straight to the menu.
class TitleScreen final : public UI::Form
{
public:
    static constexpr float kBirdsSeconds = 20.0f;
    static constexpr float kFogSeconds = 60.0f;
    static constexpr const char* kDefaultBackground = "tovak_bg_w1";

    explicit TitleScreen(cUIHost& host);
    ~TitleScreen() override;

    /// The next activation opens the menu without the prompt.
    void SetReturnedFromPlay(bool returned) { returnedFromPlay = returned; }
    bool IsReturnedFromPlay() const { return returnedFromPlay; }
    /// Back to the press-start state: the prompt shows and continue has the focus.
    void ShowPrompt();

    void OnActivated() override;
    void OnDeactivated() override;
    void Update(float dt) override;

    MainMenuScreen& GetMainMenu() { return *mainMenu; }

private:
    void BindWidgets();
    void BuildTweens();
    void ApplyTweens();
    void OnContinue(const Input::sInputEvent& event);
    void HidePrompt();
    void OpenMenu(std::int32_t controller);
    void UpdateBackground();
    void OnAppMessage(const sMessage& message);

    cUIHost& host;
    std::unique_ptr<MainMenuScreen> mainMenu;
    UI::Widget start;
    UI::Widget autosave;
    UI::Widget logo;
    UI::Image bg;
    UI::Widget birds;
    UI::Widget fog;
    UI::Widget fog2;
    UI::Button continueBtn;
    WidgetTween birdsTween;
    WidgetTween fogTween;
    WidgetTween fog2Tween;
    bool returnedFromPlay = false;
    AppMessageBus::ListenerId listenerId = 0;
};
