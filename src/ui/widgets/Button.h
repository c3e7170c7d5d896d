#pragma once

#include "ui/PointerState.h"
#include "ui/Widget.h"
#include "ui/WidgetInstance.h"
#include "util/LocString.h"

namespace UI
{

class ButtonDefinition;

/// The clickable widget: a look per state, an optional texture per state, a text, navigation, key bindings that
/// click it, and a click sound. A click reaches its listeners as ButtonClicked.
class DuloButton : public WidgetInstance
{
public:
    DuloButton(const ButtonDefinition& definition, Screen& screen);

    std::string_view GetNavigationTarget(Direction direction) const override;
    void OnScreenStateChanged() override { pointer.Reset(); }
    void Render(WidgetDrawContext& context) override;
    bool HandleInput(const sInputRecord& record) override;
    void CancelInput() override { pointer.Clear(PointerState::kPressed); }

    /// Plays the click sound and tells the listeners; true when one of them handled it.
    virtual bool Click(const Input::sInputEvent& event);
    /// Where a named part lies: "button" places the look, "label" the text. A plain button is one part.
    virtual void GetPartTransform(cHashedString part, Matrix4& matrix, Vect2& size) const;
    /// "disabled", "pressed", "active" or "inactive": the look's label and the texture's key.
    virtual cHashedString GetStateName() const;
    /// The state that picks a state style for the text.
    virtual cHashedString GetTextStateName() const { return GetStateName(); }

    /// Its own click sound, or "buttonclick_back" for a back click or a back button, else "buttonclick".
    void PlayClickSound(bool back) const;

    const LocString& GetText() const { return text; }
    void SetText(const LocString& value) { text = value; }
    /// The UI sound of its clicks; none for the default ones.
    cHashedString GetClickSound() const { return clickSound; }
    void SetClickSound(cHashedString sound) { clickSound = sound; }
    /// Bound to the back or cancel button of a pad.
    bool IsBackButton() const { return backButton; }
    const PointerState& GetPointerState() const { return pointer; }

protected:
    enum class Look : std::uint8_t
    {
        Disabled,
        Pressed,
        Active,
        Inactive,
    };

    const ButtonDefinition& Definition() const;
    /// What the pointer, the focus and the enabled flag make of it.
    Look CurrentLook() const;
    static cHashedString NameOf(Look look);

private:
    void DrawStateTexture(WidgetDrawContext& context, cHashedString state) const;
    void DrawLook(const WidgetDrawContext& context, cHashedString state) const;
    void DrawCaption(const WidgetDrawContext& context) const;

    PointerState pointer;
    float timeInState = 0.0f; ///< Seconds.
    cHashedString lastState;
    LocString text;
    bool backButton;
    cHashedString clickSound;
};

/// A form's handle on a button. Clicks are never reported handled, so every handle of the button sees them.
class Button final : public TypedWidget<DuloButton, WidgetType::Button>
{
public:
    bool HandleEvent(const UIEvent& event) override;
    /// Replaces the button's text.
    void SetText(const LocString& text) const;

    Callback<Button&, const Input::sInputEvent&> onClick;
};

} // namespace UI
