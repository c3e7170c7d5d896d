#pragma once

#include "ui/widgets/Spinner.h"
#include "util/LocString.h"

#include <cstdint>

/// Options of a spinner whose items are groups with a label "optionTxt".
namespace SpinnerOptions
{

void Add(const UI::Spinner& spinner, const LocString& text);
void Clear(const UI::Spinner& spinner);
/// The spinner's own rule: past the end selects the last, and an unchanged or disabled choice is refused.
void Select(const UI::Spinner& spinner, std::int32_t index);
/// 0 when unbound or nothing is selected.
std::int32_t Selected(const UI::Spinner& spinner);
/// Option 1 of an off/on spinner.
bool IsOn(const UI::Spinner& spinner);
/// Off, then on, with on selected.
void AddOffOn(const UI::Spinner& spinner);

} // namespace SpinnerOptions
