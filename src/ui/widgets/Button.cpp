#include "ui/widgets/Button.h"

#include "ui/WidgetDefinitions.h"
#include "ui/WidgetDrawing.h"
#include "ui/WidgetKeys.h"

#include <algorithm>

namespace UI
{

std::unique_ptr<WidgetInstance> ButtonDefinition::Instantiate(Screen& screen) const
{
    return std::make_unique<DuloButton>(*this, screen);
}

namespace
{
constexpr std::uint32_t kBackKeys[] = {2, 11};

bool HasBackBinding(const NavigationRecord& navigation)
{
    return std::ranges::any_of(navigation.bindings, [](const NavigationRecord::sBinding& binding) {
        return std::ranges::find(kBackKeys, binding.key) != std::end(kBackKeys);
    });
}

cHashedString SoundOf(const std::string& name)
{
    return name.empty() ? cHashedString() : cHashedString(name.c_str());
}
} // namespace

DuloButton::DuloButton(const ButtonDefinition& definition, Screen& screen)
    : WidgetInstance(definition, screen), text(definition.text), backButton(HasBackBinding(definition.navigation)),
      clickSound(SoundOf(definition.clickSound))
{
}

const ButtonDefinition& DuloButton::Definition() const
{
    return static_cast<const ButtonDefinition&>(GetDefinition());
}

std::string_view DuloButton::GetNavigationTarget(Direction direction) const
{
    return Definition().navigation.neighbours[static_cast<std::size_t>(direction)];
}

bool DuloButton::HandleInput(const sInputRecord& record)
{
    if (pointer.Update(*this, {}, record))
    {
        if (pointer.Has(PointerState::kClicked))
        {
            pointer.Clear(PointerState::kClicked);
            Click(record.event);
        }
        return true;
    }
    const cHashedString action = Definition().navigation.HandleInput(*this, record);
    if (action == "click"_hash)
        Click(record.event);
    return action != cHashedString();
}

bool DuloButton::Click(const Input::sInputEvent& event)
{
    PlayClickSound(IsBackClick(event));
    return DispatchEvent(GetListeners(), UIEvent_ButtonClicked(event));
}

void DuloButton::PlayClickSound(bool back) const
{
    if (clickSound != cHashedString())
        PlayUISound(clickSound);
    else
        PlayUISound(back || backButton ? "buttonclick_back"_hash : "buttonclick"_hash);
}

void DuloButton::GetPartTransform(cHashedString /*part*/, Matrix4& matrix, Vect2& size) const
{
    matrix = GetLocalMatrix();
    size = GetSize();
}

DuloButton::Look DuloButton::CurrentLook() const
{
    if (!IsEnabled())
        return Look::Disabled;
    if (pointer.Has(PointerState::kPressed) || pointer.Has(PointerState::kClicked))
        return Look::Pressed;
    if (pointer.Has(PointerState::kHovered) || IsFocused())
        return Look::Active;
    return Look::Inactive;
}

cHashedString DuloButton::NameOf(Look look)
{
    switch (look)
    {
    case Look::Disabled:
        return "disabled"_hash;
    case Look::Pressed:
        return "pressed"_hash;
    case Look::Active:
        return "active"_hash;
    case Look::Inactive:
        break;
    }
    return "inactive"_hash;
}

cHashedString DuloButton::GetStateName() const
{
    return NameOf(CurrentLook());
}

void DuloButton::Render(WidgetDrawContext& context)
{
    const cHashedString state = GetStateName();
    if (state != lastState)
    {
        timeInState = 0.0f;
        lastState = state;
    }
    else
        timeInState += context.frameTime;
    DrawStateTexture(context, state);
    DrawLook(context, state);
    DrawCaption(context);
}

void DuloButton::DrawStateTexture(WidgetDrawContext& context, cHashedString state) const
{
    const WidgetTextureMap::sEntry* entry = Definition().textures.Find(state);
    if (entry)
        DrawEntrySprite(context, *this, *entry);
}

void DuloButton::DrawLook(const WidgetDrawContext& context, cHashedString state) const
{
    AnimDraw look;
    MakeAnimDraw(Definition().look, look);
    Matrix4 local;
    Vect2 size;
    GetPartTransform("button"_hash, local, size);
    look.world = Matrix4::Multiply(local, context.Top());
    look.width = size.x;
    look.height = size.y;
    look.label = state;
    look.time = timeInState;
    DrawAnim(look);
}

// The text keeps the style's colour under the screen's tint.
void DuloButton::DrawCaption(const WidgetDrawContext& context) const
{
    Matrix4 local;
    Vect2 size;
    GetPartTransform("label"_hash, local, size);
    TextParams params = MakeTextParams(Definition().textStyle, size);
    params.transform = Matrix4::Multiply(local, context.Top());
    const cHashedString textState = GetTextStateName();
    const auto& styles = Definition().stateStyles;
    if (const auto style = std::ranges::find(styles, textState, &StateStyle::state); style != styles.end())
    {
        params.layout.colour = style->colour;
        params.layout.size = style->fontSize;
    }
    params.layout.glyphSource = context.buttonGlyphSource;
    DrawText(text.c_str(), params);
}

bool Button::HandleEvent(const UIEvent& event)
{
    if (event.kind == UIEventKind::ButtonClicked && onClick)
        onClick(*this, static_cast<const UIEvent_ButtonClicked&>(event).input);
    return Widget::HandleEvent(event);
}

void Button::SetText(const LocString& text) const
{
    if (DuloButton* button = Get())
        button->SetText(text);
}

} // namespace UI
