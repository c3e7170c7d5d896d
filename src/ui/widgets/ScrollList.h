#pragma once

#include "ui/Widget.h"
#include "ui/WidgetInstance.h"
#include "ui/widgets/ItemPointers.h"
#include "ui/widgets/ScrollState.h"

#include <vector>

namespace UI
{

class ScrollListDefinition;

/// Shows a window of its items in a row of equal slots, across or down, with a cursor row that follows the
/// selection inside a band before the window scrolls, eased over a few frames; or scrolls freely while a
/// direction is held. Selection moves reach its listeners as ListScroll, confirmations as ListSelect.
class DuloScrollList final : public ItemContainer
{
public:
    DuloScrollList(const ScrollListDefinition& definition, Screen& screen);

    std::string_view GetNavigationTarget(Direction direction) const override;
    void OnScreenStateChanged() override;
    void Render(WidgetDrawContext& context) override;
    bool HandleInput(const sInputRecord& record) override;
    void CancelInput() override;
    /// Empties the list and adds one placeholder item for each row.
    void ResetItems() override;
    std::int32_t AddItem() override;
    std::unique_ptr<WidgetInstance> CreateItem() override;
    void OnSelectionChanged(std::int32_t oldIndex, std::int32_t newIndex, std::int32_t slot) override;

    /// Back to the top, with no items, no selection and nothing moving.
    void Reset();
    /// While set, the pointer hovering the list gives it the focus.
    void SetHoverEnabled(bool enabled) { hoverEnabled = enabled; }
    /// The definition's sound, or "navigate".
    void PlayNavigateSound() const;

    const sScrollState& GetScrollState() const { return scroll; }
    /// The centres of the items the last render drew, in the list's parent's frame.
    const std::vector<Vect2>& GetDrawnPositions() const { return drawnPositions; }

private:
    const ScrollListDefinition& Definition() const;
    bool IsVertical() const;
    std::int32_t WindowSelection() const;
    bool HandleFreeScroll(const Input::sInputEvent& event);
    bool HandleStepwise(const sInputRecord& record);
    bool HandlePointer(const sInputRecord& record);
    bool OfferPointerToRow(std::size_t row, std::int32_t index, const sInputRecord& inParent);
    ScrollDirection DirectionAlong(const Input::sInputEvent& event) const;
    bool HandleKeys(const sInputRecord& record);
    void SendSelect(std::int32_t index, const Input::sInputEvent& event);
    void DrawBackground(const WidgetDrawContext& context) const;
    void DrawItems(WidgetDrawContext& context, const sScrollFrame& frame);
    Vect2 RowCentre(int row, float offset) const;

    const sScrollRows rows;
    sScrollState scroll;
    bool hoverEnabled = true;
    sItemPointers pointers; ///< One for each row drawn.
    std::vector<Vect2> drawnPositions;
};

/// A form's handle on a scroll list.
class ScrollList final : public TypedWidget<DuloScrollList, WidgetType::ScrollList>
{
public:
    bool HandleEvent(const UIEvent& event) override;

    /// 0 when unbound.
    std::uint32_t GetItemCount() const;
    /// Clamped to the items; an unchanged index or a disabled item changes nothing.
    void SetSelectedIndex(std::int32_t index) const;

    /// Previous, new, and the indices before and after the new one.
    Callback<ScrollList&, std::int32_t, std::int32_t, std::int32_t, std::int32_t> onScroll;
    Callback<ScrollList&, std::int32_t, const Input::sInputEvent&> onSelect;
};

} // namespace UI
