#include "screens/frontend/SpinnerOptions.h"

#include "ui/widgets/Label.h"

namespace SpinnerOptions
{
namespace
{

constexpr cHashedString kOffText{0x370ED26Fu};
constexpr cHashedString kOnText{0x006F1BBFu};

} // namespace

void Add(const UI::Spinner& spinner, const LocString& text)
{
    UI::DuloSpinner* instance = spinner.Get();
    if (!instance)
        return;
    const std::int32_t index = instance->AddItem();
    UI::Widget item;
    UI::Label label;
    if (index >= 0 && UI::BindToItem(spinner, std::uint32_t(index), item) && item.BindChild(label, "optionTxt"))
        label.SetText(text);
}

void Clear(const UI::Spinner& spinner)
{
    if (UI::DuloSpinner* instance = spinner.Get())
        instance->ClearItems();
}

void Select(const UI::Spinner& spinner, std::int32_t index)
{
    if (UI::DuloSpinner* instance = spinner.Get())
        instance->SetSelection(index < 0 ? 0 : index, UI::ItemContainer::kAnySlot, false);
}

std::int32_t Selected(const UI::Spinner& spinner)
{
    const UI::DuloSpinner* instance = spinner.Get();
    const std::int32_t selected = instance ? instance->GetSelection(UI::ItemContainer::kAnySlot) : 0;
    return selected < 0 ? 0 : selected;
}

bool IsOn(const UI::Spinner& spinner)
{
    return Selected(spinner) == 1;
}

void AddOffOn(const UI::Spinner& spinner)
{
    Add(spinner, LocString::LocStringByHash(kOffText));
    Add(spinner, LocString::LocStringByHash(kOnText));
    Select(spinner, 1);
}

} // namespace SpinnerOptions
