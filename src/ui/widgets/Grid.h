#pragma once

#include "ui/Widget.h"
#include "ui/WidgetInstance.h"
#include "ui/widgets/GridMoves.h"
#include "ui/widgets/ItemPointers.h"

#include <vector>

namespace UI
{

class GridDefinition;

/// Lays its items out in rows of a fixed number of columns and moves a selection for each controller with the
/// four directions, wrapping round or not. Selection moves reach its listeners as ValueChanged with the
/// controller's slot, confirmations as GridSelect.
class DuloGrid final : public ItemContainer
{
public:
    DuloGrid(const GridDefinition& definition, Screen& screen);

    std::string_view GetNavigationTarget(Direction direction) const override;
    void OnScreenStateChanged() override;
    void Render(WidgetDrawContext& context) override;
    bool HandleInput(const sInputRecord& record) override;
    void CancelInput() override;
    /// Two rows of placeholder items.
    void ResetItems() override;
    std::int32_t AddItem() override;
    std::unique_ptr<WidgetInstance> CreateItem() override;
    void OnSelectionChanged(std::int32_t oldIndex, std::int32_t newIndex, std::int32_t slot) override;

    void MoveLeft(std::int32_t slot) { Move(Direction::Left, slot); }
    void MoveRight(std::int32_t slot) { Move(Direction::Right, slot); }
    void MoveUp(std::int32_t slot) { Move(Direction::Up, slot); }
    void MoveDown(std::int32_t slot) { Move(Direction::Down, slot); }
    /// Places every item's cell, row by row from the grid's top-left corner.
    void Layout();

    /// The centre of each item's cell, in the grid's parent's frame.
    const std::vector<Vect2>& GetCells() const { return cells; }

private:
    const GridDefinition& Definition() const;
    int Columns() const;
    void Move(Direction direction, std::int32_t slot);
    bool HandleOnce(const sInputRecord& record, std::int32_t slot);
    bool HandlePointer(const sInputRecord& record, std::int32_t slot);
    bool OfferPointerToItem(std::int32_t index, const sInputRecord& inParent, std::int32_t slot);
    bool SelectionIsHidden(std::int32_t slot) const;
    void Apply(const sGridMove& move, std::int32_t slot);

    sItemPointers pointers;
    std::vector<Vect2> cells;
};

/// A form's handle on a grid.
class Grid final : public TypedWidget<DuloGrid, WidgetType::Grid>
{
public:
    bool HandleEvent(const UIEvent& event) override;

    /// 0 when unbound.
    std::uint32_t GetItemCount() const;
    /// The selection of a controller's slot, -1 for any controller; 0 when unbound.
    std::int32_t GetIndex(std::int32_t slot) const;

    /// Old, new, and the slot that moved.
    Callback<Grid&, std::int32_t, std::int32_t, std::int32_t> onValueChanged;
    Callback<Grid&, std::int32_t, const Input::sInputEvent&> onSelect;
};

} // namespace UI
