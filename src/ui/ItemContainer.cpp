#include "ui/UIEvent.h"
#include "ui/WidgetInstance.h"

namespace UI
{

ItemContainer::ItemContainer(const WidgetDefinition& definition, Screen& screen) : WidgetInstance(definition, screen)
{
    selections.fill(kNoIndex);
    SetChildList(&items);
}

std::int32_t ItemContainer::AddItem()
{
    std::unique_ptr<WidgetInstance> item = CreateItem();
    if (!item)
        return -1;
    item->SetParent(this);
    items.push_back(std::move(item));
    return GetItemCount() - 1;
}

bool ItemContainer::SelectPrevious(std::int32_t slot)
{
    return MoveSelection(slot, -1);
}

bool ItemContainer::SelectNext(std::int32_t slot)
{
    return MoveSelection(slot, 1);
}

std::int32_t ItemContainer::GetSelection(std::int32_t slot) const
{
    return selections[SlotIndex(slot)];
}

bool ItemContainer::SetSelection(std::int32_t index, std::int32_t slot, bool force)
{
    const std::int32_t target = ClampIndex(index);
    std::int32_t& selected = selections[SlotIndex(slot)];
    if (target == selected && !force)
        return false;
    if (target != kNoIndex && !items[static_cast<std::size_t>(target)]->IsEnabled())
        return false;
    const std::int32_t old = selected;
    selected = target;
    OnSelectionChanged(old, target, slot);
    return true;
}

void ItemContainer::ClearItems()
{
    // Emptied first, so that nothing finds an item half deleted.
    WidgetList doomed;
    doomed.swap(items);
    doomed.clear();
    selections.fill(kNoIndex);
}

std::int32_t ItemContainer::ClampIndex(std::int32_t index) const
{
    if (index == kNoIndex)
        return kNoIndex;
    if (index < 0)
        index = 0;
    if (index >= GetItemCount())
        return items.empty() ? kNoIndex : GetItemCount() - 1;
    return index;
}

std::size_t ItemContainer::SlotIndex(std::int32_t slot)
{
    return slot >= 0 && static_cast<std::size_t>(slot) < kSelectionSlots - 1 ? static_cast<std::size_t>(slot)
                                                                             : kSelectionSlots - 1;
}

bool ItemContainer::MoveSelection(std::int32_t slot, std::int32_t step)
{
    const std::int32_t current = GetSelection(slot);
    const std::int32_t target = current == kNoIndex ? 0 : current + step;
    return SetSelection(ClampIndex(target), slot, false);
}

} // namespace UI
