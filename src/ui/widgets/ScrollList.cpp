#include "ui/widgets/ScrollList.h"

#include "ui/WidgetDefinitions.h"
#include "ui/WidgetKeys.h"
#include "ui/widgets/ListItems.h"

#include <algorithm>
#include <limits>

namespace UI
{

std::unique_ptr<WidgetInstance> ScrollListDefinition::Instantiate(Screen& screen) const
{
    return std::make_unique<DuloScrollList>(*this, screen);
}

namespace
{
int AsRow(std::uint32_t row)
{
    return static_cast<int>(std::min<std::uint32_t>(row, std::numeric_limits<int>::max()));
}

sScrollRows RowsOf(const ScrollListDefinition& list)
{
    return {.rows = AsRow(list.rows),
            .startRow = AsRow(list.startRow),
            .endRow = AsRow(list.endRow),
            .minCursorRow = AsRow(list.minCursorRow),
            .maxCursorRow = AsRow(list.maxCursorRow),
            .scrollFrames = list.scrollFrames,
            .scrollGain = list.scrollGain,
            .itemPitch = list.itemPitch};
}
} // namespace

DuloScrollList::DuloScrollList(const ScrollListDefinition& definition, Screen& screen)
    : ItemContainer(definition, screen), rows(RowsOf(definition))
{
    scroll.cursorRow = rows.startRow;
}

const ScrollListDefinition& DuloScrollList::Definition() const
{
    return static_cast<const ScrollListDefinition&>(GetDefinition());
}

bool DuloScrollList::IsVertical() const
{
    return Definition().orientation == ScrollListDefinition::Orientation::Vertical;
}

std::string_view DuloScrollList::GetNavigationTarget(Direction direction) const
{
    return Definition().navigation.neighbours[static_cast<std::size_t>(direction)];
}

void DuloScrollList::OnScreenStateChanged()
{
    pointers.Reset();
}

void DuloScrollList::CancelInput()
{
    pointers.CancelPresses();
}

void DuloScrollList::Reset()
{
    scroll.Reset(rows);
    ClearItems();
    drawnPositions.clear();
}

void DuloScrollList::ResetItems()
{
    Reset();
    for (int row = 0; row < rows.rows; ++row)
        AddItem();
}

std::unique_ptr<WidgetInstance> DuloScrollList::CreateItem()
{
    return MakeListItem(*this, Definition().itemTemplate);
}

std::int32_t DuloScrollList::WindowSelection() const
{
    const std::int32_t selection = GetSelection(kAnySlot);
    return selection == kNoIndex ? 0 : selection;
}

// The selection has not moved, so the window is laid out again without moving the cursor.
std::int32_t DuloScrollList::AddItem()
{
    const std::int32_t index = ItemContainer::AddItem();
    if (index >= 0)
        scroll.RefreshWindow(rows, GetItemCount(), WindowSelection());
    return index;
}

void DuloScrollList::OnSelectionChanged(std::int32_t oldIndex, std::int32_t newIndex, std::int32_t slot)
{
    scroll.previousSelection = oldIndex;
    scroll.UpdateWindow(rows, GetItemCount(), WindowSelection());
    if (newIndex == kNoIndex)
    {
        scroll.direction = ScrollDirection::None;
        DispatchEvent(GetListeners(), UIEvent_ListScroll(oldIndex, kNoIndex, kNoIndex, kNoIndex, slot));
        return;
    }
    if (slot != kAnySlot)
        PlayNavigateSound();
    const std::int32_t before = newIndex == 0 ? kNoIndex : newIndex - 1;
    const std::int32_t after = newIndex + 1 == GetItemCount() ? kNoIndex : newIndex + 1;
    DispatchEvent(GetListeners(), UIEvent_ListScroll(oldIndex, newIndex, before, after, slot));
}

void DuloScrollList::PlayNavigateSound() const
{
    const std::string& sound = Definition().navigateSound;
    PlayUISound(sound.empty() ? "navigate"_hash : cHashedString(sound.c_str()));
}

bool DuloScrollList::HandleInput(const sInputRecord& record)
{
    if (hoverEnabled)
        pointers.own.Update(*this, {}, record);
    if (!IsFocused())
        return false;
    const bool handled = Definition().scrollMode == ScrollListDefinition::ScrollMode::Free
                             ? HandleFreeScroll(record.event)
                             : HandleStepwise(record);
    return handled && IsFocused();
}

// A held direction key, or a held pointer button, scrolls until its release.
bool DuloScrollList::HandleFreeScroll(const Input::sInputEvent& event)
{
    using Input::EventKind;
    if (event.kind == EventKind::PointerPress && (event.key == Input::kWheelUp || event.key == Input::kWheelDown))
    {
        scroll.direction = event.key == Input::kWheelUp ? ScrollDirection::Back : ScrollDirection::Forward;
        return true;
    }
    if (event.kind == EventKind::PointerRelease)
    {
        scroll.direction = ScrollDirection::None;
        return true;
    }
    const ScrollDirection along = DirectionAlong(event);
    if (along == ScrollDirection::None)
        return false;
    const bool press = event.kind == EventKind::PadPress || event.kind == EventKind::KeyPress;
    const bool release = event.kind == EventKind::PadRelease || event.kind == EventKind::KeyRelease;
    if (press || release)
        scroll.direction = press ? along : ScrollDirection::None;
    return press || release;
}

// Up or left keys go back along the list, down or right keys forward, by its orientation.
ScrollDirection DuloScrollList::DirectionAlong(const Input::sInputEvent& event) const
{
    const auto direction = DirectionOfKey(event);
    if (direction == (IsVertical() ? Direction::Up : Direction::Left))
        return ScrollDirection::Back;
    if (direction == (IsVertical() ? Direction::Down : Direction::Right))
        return ScrollDirection::Forward;
    return ScrollDirection::None;
}

bool DuloScrollList::HandleStepwise(const sInputRecord& record)
{
    const std::int32_t selection = GetSelection(kAnySlot);
    if (selection == kNoIndex)
        return false;
    if (IsConfirmRelease(record.event))
    {
        SendSelect(selection, record.event);
        return false;
    }
    if (IsPointerEvent(record.event))
        return scroll.scrollTimer < rows.scrollFrames / 2.0f && HandlePointer(record);
    return HandleKeys(record);
}

bool DuloScrollList::HandleKeys(const sInputRecord& record)
{
    const ScrollDirection along = DirectionAlong(record.event);
    if (IsPressOrRepeat(record.event) && along != ScrollDirection::None)
    {
        if (along == ScrollDirection::Back ? SelectPrevious(kAnySlot) : SelectNext(kAnySlot))
            PlayNavigateSound();
        return true;
    }
    return Definition().navigation.HandleInput(*this, record) != cHashedString();
}

// The items are drawn in the list's parent's frame, so the pointer is taken back there to meet them.
bool DuloScrollList::HandlePointer(const sInputRecord& record)
{
    sInputRecord inParent = record;
    inParent.pointer = GetLocalMatrix().TransformPoint2D(record.pointer);
    for (std::size_t row = 0; row < drawnPositions.size() && row < pointers.items.size(); ++row)
    {
        const std::int32_t index = scroll.first + static_cast<std::int32_t>(row);
        if (index >= GetItemCount())
            break;
        if (OfferPointerToRow(row, index, inParent))
            return true;
    }
    return false;
}

// A click confirms the row's item; the pointer coming onto it selects it.
bool DuloScrollList::OfferPointerToRow(std::size_t row, std::int32_t index, const sInputRecord& inParent)
{
    WidgetInstance& item = *GetItems()[static_cast<std::size_t>(index)];
    PointerState& pointer = pointers.items[row];
    const bool wasHovered = pointer.Has(PointerState::kHovered);
    const Vect2 centre = drawnPositions[row] + item.GetPosition();
    const bool taken = pointer.Update(item, {.boxOffset = &centre, .keepFocus = true}, inParent);
    if (pointer.Has(PointerState::kClicked))
    {
        pointer.Clear(PointerState::kClicked);
        SendSelect(index, inParent.event);
        return true;
    }
    if (!wasHovered && pointer.Has(PointerState::kHovered))
    {
        if (SetSelection(index, kAnySlot, false))
            PlayNavigateSound();
        return true;
    }
    return taken;
}

void DuloScrollList::SendSelect(std::int32_t index, const Input::sInputEvent& event)
{
    DispatchEvent(GetListeners(), UIEvent_ListSelect(index, event));
}

bool ScrollList::HandleEvent(const UIEvent& event)
{
    if (event.kind == UIEventKind::ListScroll && onScroll)
    {
        const auto& scroll = static_cast<const UIEvent_ListScroll&>(event);
        onScroll(*this, scroll.previous, scroll.selected, scroll.before, scroll.after);
        return true;
    }
    if (event.kind == UIEventKind::ListSelect && onSelect)
    {
        const auto& select = static_cast<const UIEvent_ListSelect&>(event);
        onSelect(*this, select.index, select.input);
        return true;
    }
    return Widget::HandleEvent(event);
}

std::uint32_t ScrollList::GetItemCount() const
{
    return Get() ? static_cast<std::uint32_t>(Get()->GetItemCount()) : 0;
}

void ScrollList::SetSelectedIndex(std::int32_t index) const
{
    if (DuloScrollList* list = Get())
        list->SetSelection(index, ItemContainer::kAnySlot, false);
}

} // namespace UI
