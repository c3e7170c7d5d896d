#include "input/InputEvent.h"
#include "platform/window/Gamepads.h"
#include "screens/campaign/ShopScreen.h"
#include "util/Log.h"

using Input::EventKind;
using Platform::PadKey;

namespace
{

constexpr std::uint32_t kRightMouseButton = 3;

bool IsPointerEvent(const Input::sInputEvent& event)
{
    return event.kind >= EventKind::PointerPress && event.kind <= EventKind::Wheel;
}

bool IsPressOrRepeat(const Input::sInputEvent& event)
{
    return Input::IsPressEvent(event) || Input::IsRepeatEvent(event);
}

/// The keyboard's moves assume three columns in the first grid and two in the others.
std::int32_t ColumnsOf(std::size_t category)
{
    return category == 0 ? 3 : 2;
}

} // namespace

bool ShopScreen::IsCurrentGrid(const UI::Grid& grid) const
{
    return &grid == &categories[currentCategory].grid;
}

void ShopScreen::OnGridFocusGained(std::uint32_t instanceId)
{
    LogInfo(LogChannel::Game, "ShopScreen::OnGridFocusGained(%u), current cat. = %u", instanceId,
            unsigned(currentCategory));
    for (std::size_t slot = 0; slot < kCategorySlots; ++slot)
    {
        const UI::WidgetInstance* instance = categories[slot].grid.GetInstance();
        if (instance && instance->GetId() == instanceId)
        {
            currentCategory = slot;
            return RefreshCategories();
        }
    }
}

void ShopScreen::OnGridSelectionChange(UI::Grid& grid, std::int32_t oldIndex, std::int32_t newIndex,
                                       std::int32_t controller)
{
    if (!IsCurrentGrid(grid))
        return;
    const unsigned category = unsigned(currentCategory);
    LogInfo(LogChannel::Game, "ShopScreen::OnGridSelectionChange(%u, %u, %u, %d), current cat. = %u", category,
            unsigned(oldIndex), unsigned(newIndex), controller, category);
    if (oldIndex != UI::kNoIndex && oldIndex != newIndex)
        SetCellSelected(currentCategory, oldIndex, false);
    if (newIndex != UI::kNoIndex)
    {
        SetCellSelected(currentCategory, newIndex, true);
        grid.PlaySound("navigate"_hash);
    }
    UpdateDetails();
}

void ShopScreen::OnGridSelect(UI::Grid& grid, std::int32_t index, const Input::sInputEvent& event)
{
    if (!IsCurrentGrid(grid))
        return;
    const bool right = IsPointerEvent(event) && event.key == kRightMouseButton;
    const unsigned category = unsigned(currentCategory);
    LogInfo(LogChannel::Game, "ShopScreen::OnGridSelect(%u, %u, %s, %d), current cat. = %u", category, unsigned(index),
            right ? "right" : "left", event.user, category);
    if (!right)
    {
        if (purchaseBtn.Get())
            purchaseBtn.Get()->PlayClickSound(false);
        return OnPurchase(event);
    }
    if (detailsBtn.IsVisible())
    {
        detailsBtn.Get()->PlayClickSound(false);
        OnDetails();
    }
}

/// No highlight and no buy prompt while a button has the focus.
void ShopScreen::OnButtonFocusGained()
{
    SetCellSelected(currentCategory, Selection(currentCategory), false);
}

bool ShopScreen::AnyButtonFocused() const
{
    return detailsBtn.HasFocus() || purchaseBtn.HasFocus() || doneBtn.HasFocus();
}

void ShopScreen::MoveFocus(const UI::Widget& widget) const
{
    widget.PlaySound("navigate"_hash);
    widget.SetFocus();
}

void ShopScreen::JumpToLastCell()
{
    currentCategory = kCategorySlots - 1;
    sCategorySlot& last = categories[currentCategory];
    if (UI::DuloGrid* grid = last.grid.Get())
        grid->SetSelection(grid->GetItemCount() - 1, std::int32_t(User()), true);
    last.grid.SetFocus();
}

bool ShopScreen::OnRawInput(const Input::sInputEvent& event)
{
    if (IsPressOrRepeat(event) && OnNavigationPress(event))
        return true;
    if (Input::IsControllerEvent(event))
        return OnPadInput(event);
    if (AnyButtonFocused() || !Input::IsKeyboardEvent(event))
        return false;
    return OnKeyboardInput(event);
}

bool ShopScreen::OnNavigationPress(const Input::sInputEvent& event)
{
    if (purchaseBtn.HasFocus() && (Input::IsNavigateUp(event) || Input::IsNavigateLeft(event)))
    {
        JumpToLastCell();
        return true;
    }
    if (detailsBtn.HasFocus() && Input::IsNavigateUp(event))
    {
        MoveFocus(categories[currentCategory].grid);
        return true;
    }
    if (doneBtn.HasFocus() && Input::IsNavigateLeft(event) && detailsBtn.IsVisible())
    {
        MoveFocus(detailsBtn);
        return true;
    }
    return false;
}

bool ShopScreen::OnPadInput(const Input::sInputEvent& event)
{
    const bool details = detailsBtn.IsVisible();
    switch (PadKey(event.key))
    {
    case PadKey::A:
        return OnPadKey(event, doneBtn, true, [&] { OnDone(event); });
    case PadKey::X:
        return OnPadKey(event, purchaseBtn, true, [&] { OnPurchase(event); });
    case PadKey::Y:
        return OnPadKey(event, detailsBtn, details, [&] { OnDetails(); });
    case PadKey::Start:
        return !AnyButtonFocused();
    default:
        return false;
    }
}

/// A face button acts on release from the grid; pressed, it moves the focus to its button or back to the grid.
bool ShopScreen::OnPadKey(const Input::sInputEvent& event, UI::Button& button, bool allowed,
                          const std::function<void()>& act)
{
    const UI::Grid& grid = categories[currentCategory].grid;
    if (Input::IsReleaseEvent(event))
    {
        if (allowed && grid.HasFocus())
        {
            if (UI::DuloButton* instance = button.Get())
                instance->PlayClickSound(false);
            act();
        }
    }
    else if (Input::IsPressEvent(event))
    {
        if (button.HasFocus())
            grid.SetFocus();
        else if (AnyButtonFocused() && allowed)
            MoveFocus(button);
    }
    return true;
}

bool ShopScreen::OnKeyboardInput(const Input::sInputEvent& event)
{
    if (Input::IsAcceptReleased(event))
    {
        if (purchaseBtn.Get())
            purchaseBtn.Get()->PlayClickSound(false);
        OnPurchase(event);
        return true;
    }
    if (!IsPressOrRepeat(event))
        return false;
    if (Input::IsNavigateDown(event))
        return OnKeyboardDown();
    if (Input::IsNavigateRight(event) && currentCategory == kCategorySlots - 1)
        return OnKeyboardRight();
    return false;
}

/// From the bottom row the focus drops to the buttons.
bool ShopScreen::OnKeyboardDown()
{
    const std::int32_t columns = ColumnsOf(currentCategory);
    const std::int32_t selection = Selection(currentCategory);
    const std::int32_t count = std::int32_t(categories[currentCategory].grid.GetItemCount());
    if (selection < count - columns)
        return false;
    const bool rightColumnOfLast = currentCategory == kCategorySlots - 1 && (selection + 1) % columns == 0;
    MoveFocus(detailsBtn.IsVisible() && !rightColumnOfLast ? static_cast<UI::Widget&>(detailsBtn) : purchaseBtn);
    return true;
}

/// From the right edge of the last grid the focus goes to the purchase button.
bool ShopScreen::OnKeyboardRight()
{
    const std::int32_t selection = Selection(currentCategory);
    const std::int32_t count = std::int32_t(categories[currentCategory].grid.GetItemCount());
    if (selection + 1 != count && (selection + 1) % 2 != 0)
        return false;
    MoveFocus(purchaseBtn);
    return true;
}
