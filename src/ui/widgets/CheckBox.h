#pragma once

#include "ui/widgets/Button.h"

namespace UI
{

class CheckBoxDefinition;

/// A button that flips a checked flag on every click and shows its states with a checked or unchecked suffix.
class DuloCheck final : public DuloButton
{
public:
    DuloCheck(const CheckBoxDefinition& definition, Screen& screen);

    bool Click(const Input::sInputEvent& event) override;
    /// From the check box's part regions.
    void GetPartTransform(cHashedString part, Matrix4& matrix, Vect2& size) const override;
    /// "active_checked", "inactive_unchecked" and so on.
    cHashedString GetStateName() const override;
    /// Without the suffix, so that state styles apply checked or not.
    cHashedString GetTextStateName() const override { return NameOf(CurrentLook()); }

    bool IsChecked() const { return checked == 1; }
    void SetChecked(bool value) { checked = value ? 1 : 0; }

private:
    std::int32_t checked = 0;
};

} // namespace UI
