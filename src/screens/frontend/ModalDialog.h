#pragma once

#include "ui/Form.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "util/HashedString.h"
#include "util/LocString.h"
#include "util/Vect2.h"

#include <cstdint>
#include <functional>

class cUIHost;

/// The program's message box: a header, a body and the buttons of its kind. Closing it answers 1 for the
/// affirmative button and 0 for every other way out, once, to the closing callback.
class ModalDialog final : public UI::Form
{
public:
    enum Kind : std::int32_t
    {
        kNoButtons = 0,
        kOk = 1,
        kOkCancel = 2,       ///< OK focused first.
        kOkCancelCancel = 3, ///< Cancel focused first.
        kYesNo = 4,          ///< Yes focused first.
        kYesNoNo = 5,        ///< No focused first.
        kBusy = 6,
        kBusyAbort = 7,
    };

    ModalDialog(cUIHost& host, const LocString& header, const LocString& body, std::int32_t kind);

    void SetKind(std::int32_t newKind);
    std::int32_t GetKind() const { return kind; }
    void SetTexts(const LocString& header, const LocString& body) const;
    void SetCallback(std::function<void(std::int32_t)> callback) { onClosed = std::move(callback); }
    /// Seconds, 0 for none; the clock restarts.
    void SetTimeout(float seconds);
    void SetConfirmSound(cHashedString sound) { confirmSound = sound; }
    std::int32_t GetResult() const { return result; }

    void OnActivated() override;
    void OnDeactivated() override;
    void Update(float dt) override;
    bool OnRawInput(const Input::sInputEvent& event) override;

private:
    void OnAffirmative();
    void OnNegative();
    void Close(std::int32_t withResult);
    UI::Button* DefaultButton();
    UI::Button* ButtonForKey(const Input::sInputEvent& event);
    bool OnKeyboardInput(const Input::sInputEvent& event);
    bool OnPadPress(const Input::sInputEvent& event);
    /// A pad's face button on a button that lacks the focus moves the focus there first.
    bool FocusFirst(UI::Button& button);
    bool HasFocusedWidget() const;
    void Focus(UI::Button& button);

    std::int32_t kind = kNoButtons;
    std::int32_t result = 0;
    std::function<void(std::int32_t)> onClosed;
    UI::Label headerTxt;
    UI::Label bodyTxt;
    UI::Widget busyAnim;
    UI::Button okBtn;
    UI::Button cancelBtn;
    UI::Button yesBtn;
    UI::Button noBtn;
    UI::Button abortBtn;
    Vect2 okPlace;    ///< Beside Cancel, where the layout puts it.
    Vect2 alonePlace; ///< Midway between OK's place and Cancel's, for OK alone.
    float timeout = 0.0f;
    float timeOpen = 0.0f; ///< Seconds of updates since the clock restarted.
    std::int32_t timeoutResult = 0;
    cHashedString confirmSound = "dialog_ok"_hash;
};
