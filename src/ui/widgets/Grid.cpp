#include "ui/widgets/Grid.h"

#include "ui/DuloScreen.h"
#include "ui/WidgetDefinitions.h"
#include "ui/WidgetDrawing.h"
#include "ui/WidgetKeys.h"
#include "ui/widgets/ListItems.h"

#include <algorithm>
#include <limits>

namespace UI
{

std::unique_ptr<WidgetInstance> GridDefinition::Instantiate(Screen& screen) const
{
    return std::make_unique<DuloGrid>(*this, screen);
}

DuloGrid::DuloGrid(const GridDefinition& definition, Screen& screen) : ItemContainer(definition, screen) {}

const GridDefinition& DuloGrid::Definition() const
{
    return static_cast<const GridDefinition&>(GetDefinition());
}

int DuloGrid::Columns() const
{
    return static_cast<int>(std::min<std::uint32_t>(Definition().columns, std::numeric_limits<int>::max()));
}

std::string_view DuloGrid::GetNavigationTarget(Direction direction) const
{
    return Definition().navigation.neighbours[static_cast<std::size_t>(direction)];
}

void DuloGrid::OnScreenStateChanged()
{
    pointers.Reset();
}

void DuloGrid::CancelInput()
{
    pointers.CancelPresses();
}

void DuloGrid::ResetItems()
{
    ClearItems();
    for (int added = 0; added < 2 * Columns(); ++added)
        if (AddItem() < 0)
            break;
}

std::unique_ptr<WidgetInstance> DuloGrid::CreateItem()
{
    return MakeListItem(*this, Definition().itemTemplate);
}

std::int32_t DuloGrid::AddItem()
{
    const auto slots = static_cast<std::size_t>(GetItemCount()) + 1;
    pointers.Reserve(slots);
    cells.resize(std::max(cells.size(), slots));
    const std::int32_t index = ItemContainer::AddItem();
    Layout();
    return index;
}

void DuloGrid::OnSelectionChanged(std::int32_t oldIndex, std::int32_t newIndex, std::int32_t slot)
{
    DispatchEvent(GetListeners(), UIEvent_ValueChanged(float(oldIndex), float(newIndex), slot));
}

void DuloGrid::Layout()
{
    const auto& grid = Definition();
    const int columns = Columns();
    const auto& items = GetItems();
    if (columns == 0 || items.empty())
        return;
    cells.resize(std::max(cells.size(), items.size()));
    const float rowHeight = items.front()->GetSize().y;
    const float startX = GetPosition().x - GetSize().x / 2.0f + std::min(grid.columnGap, 0.0f) / 2.0f;
    float y = GetPosition().y + GetSize().y / 2.0f - std::min(grid.rowGap, 0.0f) / 2.0f;
    for (std::size_t k = 0; k < items.size(); ++k)
    {
        const auto column = static_cast<int>(k % static_cast<std::size_t>(columns));
        if (k > 0 && column == 0)
            y -= grid.rowGap + rowHeight;
        const Vect2 size = items[k]->GetSize();
        cells[k] = {startX + float(column) * (grid.columnGap + size.x) + size.x / 2.0f, y - size.y / 2.0f};
    }
}

void DuloGrid::Render(WidgetDrawContext& context)
{
    Layout();
    const auto& items = GetItems();
    for (std::size_t k = 0; k < items.size() && k < cells.size(); ++k)
    {
        context.PushLocal(Matrix4().SetTranslation({cells[k].x, cells[k].y, 0.0f}));
        if (items[k]->IsVisible())
            items[k]->Render(context);
        context.Pop();
    }
}

void DuloGrid::Apply(const sGridMove& move, std::int32_t slot)
{
    switch (move.step)
    {
    case GridStep::Stay:
        break;
    case GridStep::Select:
        SetSelection(move.target, slot, false);
        break;
    case GridStep::Previous:
        SelectPrevious(slot);
        break;
    case GridStep::Next:
        SelectNext(slot);
        break;
    case GridStep::LeaveLeft:
        static_cast<DuloScreen&>(GetScreen()).Navigate(Direction::Left);
        break;
    case GridStep::LeaveRight:
        static_cast<DuloScreen&>(GetScreen()).Navigate(Direction::Right);
        break;
    }
}

void DuloGrid::Move(Direction direction, std::int32_t slot)
{
    const std::int32_t index = GetSelection(slot);
    const std::int32_t count = GetItemCount();
    const bool wrap = Definition().wrap;
    switch (direction)
    {
    case Direction::Left:
        return Apply(GridMoveLeft(index, count, Columns(), wrap), slot);
    case Direction::Right:
        return Apply(GridMoveRight(index, count, Columns(), wrap), slot);
    case Direction::Up:
        return Apply(GridMoveUp(index, count, Columns(), wrap), slot);
    case Direction::Down:
        return Apply(GridMoveDown(index, count, Columns(), wrap), slot);
    }
}

// A move that lands on a hidden item is made again from there, for as long as it gets anywhere new.
bool DuloGrid::HandleInput(const sInputRecord& record)
{
    const std::int32_t slot = record.event.user;
    const bool handled = HandleOnce(record, slot);
    for (std::int32_t again = 0; handled && again < GetItemCount() && SelectionIsHidden(slot); ++again)
    {
        const std::int32_t before = GetSelection(slot);
        HandleOnce(record, slot);
        if (GetSelection(slot) == before)
            break;
    }
    return handled;
}

bool DuloGrid::SelectionIsHidden(std::int32_t slot) const
{
    const std::int32_t selection = GetSelection(slot);
    return selection >= 0 && selection < GetItemCount() &&
           !GetItems()[static_cast<std::size_t>(selection)]->IsVisible();
}

bool DuloGrid::HandleOnce(const sInputRecord& record, std::int32_t slot)
{
    pointers.own.Update(*this, {}, record);
    if (!IsFocused())
        return false;
    if (IsConfirmRelease(record.event))
    {
        DispatchEvent(GetListeners(), UIEvent_GridSelect(GetSelection(slot), record.event));
        return false;
    }
    if (IsPressOrRepeat(record.event))
    {
        if (const auto direction = DirectionOfKey(record.event))
        {
            Move(*direction, slot);
            return true;
        }
    }
    return IsPointerEvent(record.event) && HandlePointer(record, slot);
}

// The cells are in the grid's parent's frame, so the pointer is taken back there to meet them.
bool DuloGrid::HandlePointer(const sInputRecord& record, std::int32_t slot)
{
    sInputRecord inParent = record;
    inParent.pointer = GetLocalMatrix().TransformPoint2D(record.pointer);
    const std::size_t reach = std::min({GetItems().size(), cells.size(), pointers.items.size()});
    for (std::size_t k = 0; k < reach; ++k)
        if (OfferPointerToItem(static_cast<std::int32_t>(k), inParent, slot))
            return true;
    return false;
}

// A click confirms the item; while the pointer is on it, it is the slot's selection.
bool DuloGrid::OfferPointerToItem(std::int32_t index, const sInputRecord& inParent, std::int32_t slot)
{
    const auto k = static_cast<std::size_t>(index);
    WidgetInstance& item = *GetItems()[k];
    const Vect2 centre = cells[k] + item.GetPosition();
    PointerState& pointer = pointers.items[k];
    pointer.Update(item, {.boxOffset = &centre, .keepFocus = true}, inParent);
    if (pointer.Has(PointerState::kClicked))
    {
        pointer.Clear(PointerState::kClicked);
        DispatchEvent(GetListeners(), UIEvent_GridSelect(index, inParent.event));
        return true;
    }
    if (!pointer.Has(PointerState::kHovered))
        return false;
    if (item.IsEnabled())
        SetSelection(index, slot, false);
    return true;
}

bool Grid::HandleEvent(const UIEvent& event)
{
    if (event.kind == UIEventKind::ValueChanged && onValueChanged)
    {
        const auto& change = static_cast<const UIEvent_ValueChanged&>(event);
        onValueChanged(*this, static_cast<std::int32_t>(change.oldValue), static_cast<std::int32_t>(change.newValue),
                       change.slot);
        return true;
    }
    if (event.kind == UIEventKind::GridSelect && onSelect)
    {
        const auto& select = static_cast<const UIEvent_GridSelect&>(event);
        onSelect(*this, select.index, select.input);
        return true;
    }
    return Widget::HandleEvent(event);
}

std::uint32_t Grid::GetItemCount() const
{
    return Get() ? static_cast<std::uint32_t>(Get()->GetItemCount()) : 0;
}

std::int32_t Grid::GetIndex(std::int32_t slot) const
{
    return Get() ? Get()->GetSelection(slot) : 0;
}

} // namespace UI
