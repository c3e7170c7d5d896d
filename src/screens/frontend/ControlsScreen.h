#pragma once

#include "input/ControlBindings.h"
#include "input/KeyIds.h"
#include "ui/Form.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "util/AppMessageBus.h"

#include <array>
#include <cstdint>

class cUIHost;

/// The controls: a page of the keyboard's keys, which the player rebinds, and a picture of the pad's. Rebinding
/// edits a copy of the keyboard's bindings; accept puts it in force and stores it with the player's settings.
class ControlsScreen final : public UI::Form
{
public:
    static constexpr std::size_t kSlotCount = 17;
    static constexpr std::int32_t kNoCapture = -1;

    explicit ControlsScreen(cUIHost& host);

    void OnActivated() override;
    void OnDeactivated() override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    const Input::ControlBindings& GetEditedBindings() const { return edited; }
    std::int32_t GetCaptureSlot() const { return captureSlot; }

private:
    struct sSlot
    {
        UI::Button button;
        UI::Label name;
        UI::Label key;
    };

    // Pages and focus.
    void ShowControllerPage(bool focus);
    void ShowKeyboardPage(bool focus);
    void OnPrev(const Input::sInputEvent& event);
    void OnNext(const Input::sInputEvent& event);
    void OnFooterFocusGained(UI::Button& footer);
    void FocusFooter();
    void FocusKeyboardOrFooter();
    bool FocusPrevOrNext() const;
    void OnKeyFocusGained(std::size_t slot);
    void OnKeyFocusLost(std::size_t slot);

    // The slots.
    void BindSlots();
    Input::sBinding& Entry(std::size_t slot);
    void UpdateSlotLabels();
    void UpdateSlotColours();
    void ColourSlot(std::size_t slot, const Colour32& colour);
    void OnKeyClicked(std::size_t slot, const Input::sInputEvent& event);
    /// False when the key may not be bound; `KeyId::None` unbinds.
    bool ApplyKey(std::size_t slot, Input::KeyId key);
    static bool IsKeyAllowed(Input::KeyId key);

    // Input.
    bool HandleCaptureInput(const Input::sInputEvent& event);
    bool HandleKeyboardInput(const Input::sInputEvent& event);
    bool HandleKeyboardMove(const Input::sInputEvent& event);
    bool HandlePadInput(const Input::sInputEvent& event);
    bool HandlePadFaceButton(const Input::sInputEvent& event);
    bool PressFooterButton(UI::Button& button);
    bool IsOnFooterOrPage() const;

    // The footer.
    void OnAccept();
    void OnCancel(const Input::sInputEvent& event);
    void OnRevert(const Input::sInputEvent& event);
    void OnRevertConfirmed();
    void OnAppMessage(const sMessage& message);
    void Close();
    void PlaySound(cHashedString name) const;

    cUIHost& host;
    UI::Button acceptBtn;
    UI::Button cancelBtn;
    UI::Button revertBtn;
    UI::Button prevBtn;
    UI::Button nextBtn;
    UI::Button* rememberedFooter = &acceptBtn;
    UI::Widget xboxControllerGroup;
    UI::Widget keyboardGroup;
    std::array<sSlot, kSlotCount> slots;
    std::int32_t captureSlot = kNoCapture;
    Input::ControlBindings edited;
    bool changed = false;
    bool saving = false;
    AppMessageBus::ListenerId listenerId = 0;
};
