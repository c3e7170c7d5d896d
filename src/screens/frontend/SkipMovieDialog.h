#pragma once

#include "ui/Form.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

#include <cstdint>
#include <functional>

class cUIHost;

/// Lets the player skip what plays. Its owner offers it the player's input while something skippable plays: a
/// skip input asks whether to skip, any other key shows a hint for a while.
class SkipMovieDialog final : public UI::Form
{
public:
    enum Answer : std::int32_t
    {
        kQuestionOpened = 0, ///< The owner pauses.
        kContinue = 1,       ///< The owner resumes.
        kSkip = 2,           ///< The owner stops what plays.
    };

    static constexpr float kHintSeconds = 2.0f;

    SkipMovieDialog(cUIHost& host, bool hintAllowed);

    void SetAnswerCallback(std::function<void(std::int32_t)> callback) { onAnswer = std::move(callback); }
    /// True when the event went no further.
    bool OfferInput(const Input::sInputEvent& event);

    void OnActivated() override { cancelPressed = false; }
    void Update(float dt) override;
    bool OnRawInput(const Input::sInputEvent& event) override;

private:
    static bool IsSkipInput(const Input::sInputEvent& event);
    void OnYes();
    void OnNo();
    void OpenQuestion(const Input::sInputEvent& event);
    void Open(const Input::sInputEvent& event);
    void ShowHint(const Input::sInputEvent& event);
    void UseGlyphsOf(const Input::sInputEvent& event) const;
    bool OnQuestionInput(const Input::sInputEvent& event);
    bool OnQuestionKey(const Input::sInputEvent& event);
    bool OnQuestionPadPress(const Input::sInputEvent& event);
    bool HasFocusedWidget() const;
    void Answer(std::int32_t answer);
    void Close();
    bool IsQuestionShown() const { return modal.IsVisible(); }
    bool IsHintShown() const { return skipTxt.IsVisible(); }

    cUIHost& host;
    std::function<void(std::int32_t)> onAnswer;
    UI::Widget modal;
    UI::Button yesBtn;
    UI::Button noBtn;
    UI::Label skipTxt;
    float hintTime = 0.0f; ///< Seconds of updates since the hint showed.
    bool hintAllowed;
    bool cancelPressed = false;
};
