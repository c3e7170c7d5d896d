#include "ui/widgets/CheckBox.h"

#include "ui/WidgetDefinitions.h"
#include "ui/WidgetDrawing.h"

namespace UI
{

std::unique_ptr<WidgetInstance> CheckBoxDefinition::Instantiate(Screen& screen) const
{
    return std::make_unique<DuloCheck>(*this, screen);
}

DuloCheck::DuloCheck(const CheckBoxDefinition& definition, Screen& screen) : DuloButton(definition, screen) {}

bool DuloCheck::Click(const Input::sInputEvent& event)
{
    checked = checked == 1 ? 0 : 1;
    return DuloButton::Click(event);
}

void DuloCheck::GetPartTransform(cHashedString part, Matrix4& matrix, Vect2& size) const
{
    UI::GetPartTransform(*this, static_cast<const CheckBoxDefinition&>(Definition()).parts, part, matrix, size);
}

cHashedString DuloCheck::GetStateName() const
{
    const bool on = IsChecked();
    switch (CurrentLook())
    {
    case Look::Disabled:
        return on ? "disabled_checked"_hash : "disabled_unchecked"_hash;
    case Look::Pressed:
        return on ? "pressed_checked"_hash : "pressed_unchecked"_hash;
    case Look::Active:
        return on ? "active_checked"_hash : "active_unchecked"_hash;
    case Look::Inactive:
        break;
    }
    return on ? "inactive_checked"_hash : "inactive_unchecked"_hash;
}

} // namespace UI
