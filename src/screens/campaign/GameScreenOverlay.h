#pragma once

#include "presentation/cinematics/CinematicInterface.h"
#include "screens/campaign/hud/HudTitles.h"
#include "screens/campaign/hud/Letterbox.h"
#include "screens/campaign/hud/Tips.h"
#include "ui/Form.h"
#include "ui/widgets/Label.h"

namespace Sim
{
class cSimExternalEvent;
struct cSimErrorEvent;
struct cUILabelEvent;
} // namespace Sim

/// The form over the in-game screen for the whole level: title card, tips, the caption line, the letterbox bars
/// of cinematics and the box that collects the simulation's errors. Input passes through it to the screens below,
/// but for the key that dismisses the error box.
class GameScreenOverlay final : public UI::Form, public Presentation::OverlayScreen
{
public:
    static constexpr const char* kLayout = "gamescreenoverlay.dulo";

    explicit GameScreenOverlay(UI::cScreenManager& manager);

    void OnActivated() override;
    void Update(float dt) override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    void OnExternalEvent(const Sim::cSimExternalEvent& event);
    /// The level stops: letterbox, tip and title card go.
    void Reset();
    void ShowLetterbox() { letterbox.Show(); }
    void HideLetterbox() { letterbox.Hide(); }
    /// A cinematic's movie on this screen; null when the screen or the widget cannot be made.
    std::unique_ptr<Presentation::Movie> CreateMovie(const std::string& name,
                                                     const Presentation::MovieWidget& widget) override;

    HudTip& GetTip() { return tip; }
    HudTitles& GetTitles() { return titles; }
    Letterbox& GetLetterbox() { return letterbox; }
    UI::Label& GetCaption() { return captionTxt; }
    LocString GetErrorText() const { return errBody.GetText(); }

private:
    void OnUILabel(const Sim::cUILabelEvent& event);
    void OnSimError(const Sim::cSimErrorEvent& event);
    void AnimateLetterbox(float dt);
    void UpdateCaption() const;
    static bool IsErrorDismissal(const Input::sInputEvent& event);
    static void HaltLocalGame(bool halted);

    HudTitles titles;
    HudTip tip;
    UI::Widget simErr;
    UI::Label errBody;
    UI::Label captionTxt;
    Letterbox letterbox;
};
