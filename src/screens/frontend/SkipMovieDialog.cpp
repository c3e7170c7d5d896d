#include "screens/frontend/SkipMovieDialog.h"

#include "input/InputEvent.h"
#include "input/InputThread.h"
#include "input/KeyIds.h"
#include "platform/window/Gamepads.h"
#include "screens/frontend/UIHost.h"
#include "ui/ScreenManager.h"
#include "ui/WidgetInstance.h"

using Input::EventKind;
using Input::KeyId;
using Platform::PadKey;

namespace
{

constexpr std::uint32_t kFirstFunctionKey = 40; ///< F1; F15 is the last.
constexpr std::uint32_t kLastFunctionKey = 54;

bool IsKeyPress(const Input::sInputEvent& event, KeyId key)
{
    return event.kind == EventKind::KeyPress && KeyId(event.key) == key;
}

/// Keys that neither skip nor hint: none, Print Screen and the function keys.
bool IsIgnoredKey(const Input::sInputEvent& event)
{
    return event.kind == EventKind::KeyPress && (event.key == 0 || KeyId(event.key) == KeyId::PrintScreen ||
                                                 (event.key >= kFirstFunctionKey && event.key <= kLastFunctionKey));
}

bool IsHintInput(const Input::sInputEvent& event)
{
    const PadKey pad = PadKey(event.key);
    return event.kind == EventKind::KeyPress ||
           (event.kind == EventKind::PadPress && (pad == PadKey::Back || pad == PadKey::A || pad == PadKey::B));
}

} // namespace

SkipMovieDialog::SkipMovieDialog(cUIHost& host, bool hintAllowed)
    : UI::Form(host.GetManager()), host(host), hintAllowed(hintAllowed)
{
    LoadScreen("SkipMovieDialog.dulo");
    yesBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { OnYes(); };
    noBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { OnNo(); };
    if (BindWidget(modal, "modal"))
    {
        modal.BindChild(yesBtn, "yesBtn");
        modal.BindChild(noBtn, "noBtn");
    }
    BindWidget(skipTxt, "skipTxt");
    skipTxt.SetVisible(false);
}

bool SkipMovieDialog::IsSkipInput(const Input::sInputEvent& event)
{
    return IsKeyPress(event, KeyId::Escape) || event.kind == EventKind::PointerPress ||
           (event.kind == EventKind::PadPress && PadKey(event.key) == PadKey::Start);
}

bool SkipMovieDialog::OfferInput(const Input::sInputEvent& event)
{
    if (IsScreenActive())
        return false;
    if (IsSkipInput(event))
    {
        Open(event);
        OpenQuestion(event);
    }
    else if (hintAllowed && !IsIgnoredKey(event) && IsHintInput(event))
        ShowHint(event);
    return true;
}

void SkipMovieDialog::Open(const Input::sInputEvent& event)
{
    SetController(static_cast<std::int32_t>(event.slot));
    GetManager().ActivateForm(GetScreenId());
}

void SkipMovieDialog::ShowHint(const Input::sInputEvent& event)
{
    Open(event);
    UseGlyphsOf(event);
    modal.SetVisible(false);
    skipTxt.SetVisible(true);
    hintTime = 0.0f;
}

void SkipMovieDialog::UseGlyphsOf(const Input::sInputEvent& event) const
{
    if (UI::Screen* screen = GetScreen())
        screen->SetControllerOverride(&host.GetInput().GetController(event.slot));
}

void SkipMovieDialog::OpenQuestion(const Input::sInputEvent& event)
{
    GetManager().GetSounds().Play("dialog_open"_hash);
    Answer(kQuestionOpened);
    SetController(static_cast<std::int32_t>(event.slot));
    if (IsKeyboardDriven())
        yesBtn.SetFocus();
    else if (UI::Screen* screen = GetScreen())
        screen->SetFocus(nullptr);
    skipTxt.SetVisible(false);
    modal.SetVisible(true);
}

void SkipMovieDialog::Update(float dt)
{
    hintTime += dt;
    if (IsHintShown() && hintTime > kHintSeconds)
    {
        skipTxt.SetVisible(false);
        Close();
    }
}

bool SkipMovieDialog::OnRawInput(const Input::sInputEvent& event)
{
    if (IsQuestionShown())
        return OnQuestionInput(event);
    if (IsSkipInput(event))
    {
        OpenQuestion(event);
        return true;
    }
    UseGlyphsOf(event);
    return false;
}

bool SkipMovieDialog::OnQuestionInput(const Input::sInputEvent& event)
{
    if (Input::IsKeyboardEvent(event))
        return OnQuestionKey(event);
    if (event.kind == EventKind::PadPress && HasFocusedWidget())
        return OnQuestionPadPress(event);
    return false;
}

bool SkipMovieDialog::OnQuestionKey(const Input::sInputEvent& event)
{
    if (IsKeyPress(event, KeyId::Escape))
        cancelPressed = true;
    if (Input::IsCancelReleased(event))
    {
        // The release of the press that opened the question.
        if (!cancelPressed && KeyId(event.key) == KeyId::Escape)
            return true;
        if (const UI::DuloButton* button = noBtn.Get())
            button->PlayClickSound(false);
        Answer(kContinue);
        Close();
        return true;
    }
    if (HasFocusedWidget())
        return false;
    if (event.kind != EventKind::KeyRelease && (Input::IsAcceptInput(event) || Input::IsCancelInput(event)))
        return false;
    UI::Button& button = Input::IsNavigateRight(event) ? noBtn : yesBtn;
    button.SetFocus();
    button.PlaySound("navigate"_hash);
    return true;
}

bool SkipMovieDialog::OnQuestionPadPress(const Input::sInputEvent& event)
{
    const PadKey key = PadKey(event.key);
    if (key != PadKey::A && key != PadKey::B)
        return false;
    UI::Button& button = key == PadKey::A ? yesBtn : noBtn;
    if (button.HasFocus())
    {
        GetScreen()->SetFocus(nullptr);
        return false;
    }
    button.PlaySound("navigate"_hash);
    button.SetFocus();
    return true;
}

bool SkipMovieDialog::HasFocusedWidget() const
{
    const UI::Screen* screen = GetScreen();
    return screen && screen->GetFocus();
}

void SkipMovieDialog::OnYes()
{
    Answer(kSkip);
    Close();
}

void SkipMovieDialog::OnNo()
{
    Answer(kContinue);
    Close();
}

void SkipMovieDialog::Answer(std::int32_t answer)
{
    if (onAnswer)
        onAnswer(answer);
}

void SkipMovieDialog::Close()
{
    GetManager().DeactivateForm(GetScreenId());
}
