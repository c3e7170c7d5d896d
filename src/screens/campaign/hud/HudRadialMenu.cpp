#include "screens/campaign/hud/HudRadialMenu.h"

#include "screens/campaign/hud/HudSlots.h"
#include "screens/campaign/hud/HudWidgets.h"
#include "sim/game/InventoryAttributes.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "ui/Form.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace
{

constexpr cHashedString kSelectedPicture{0x1E844D3B};   // "selected"
constexpr cHashedString kUnselectedPicture{0xE03AB874}; // "unselected"

std::size_t PlaceOf(std::uint32_t slot)
{
    return static_cast<std::size_t>(std::ranges::find(HudSlots::kCycleOrder, slot) - HudSlots::kCycleOrder.begin());
}

/// The slot index of the selected item's place; none when the item is not held or has no place.
std::uint32_t SelectedSlot(const Sim::cPlayerInventoryComponent& inventory)
{
    const cHashedString selected = inventory.GetSelectedItem();
    for (const Sim::sInventoryItem& entry : inventory.GetItems())
        if (entry.name == selected)
            return static_cast<std::uint32_t>(std::ranges::find(HudSlots::kSlotNames, entry.slot) -
                                              HudSlots::kSlotNames.begin());
    return HudSlots::kCount;
}

} // namespace

void HudRadialSlot::Bind(const char* path, const UI::Widget& parent)
{
    if (!parent.BindChild(slot, path))
        return;
    home = slot.GetPosition();
    slot.BindChild(icon, "icon.image");
    slot.BindChild(border, "borderImg");
    slot.BindChild(highlight, "highlightImg");
    slot.BindChild(count, "countTxt");
    slot.BindChild(countBack, "countBgImg");
}

void HudRadialSlot::Show(const Sim::cPlayerInventoryComponent& inventory, cHashedString item) const
{
    if (item.value == 0)
    {
        for (const UI::Widget* part : std::initializer_list<const UI::Widget*>{&icon, &highlight, &count, &countBack})
            part->SetVisible(false);
        return Hud::ShowImage(border, "disabled"_hash);
    }
    const UnlocksManager::sUnlock* unlock = HudSlots::FindItemUnlock(item, inventory);
    icon.SetVisible(unlock != nullptr);
    if (unlock)
        Hud::SetImage(icon, unlock->image);
    highlight.SetVisible(true);
    const cHashedString picture = item == inventory.GetSelectedItem() ? kSelectedPicture : kUnselectedPicture;
    Hud::ShowImage(border, picture);
    Hud::ShowImage(highlight, picture);
    const Sim::sConsumableDef* consumable = HudSlots::FindConsumable(item, inventory);
    const bool counted = !consumable || !consumable->infiniteAmmo;
    count.SetVisible(counted);
    countBack.SetVisible(counted);
    if (!counted)
        return;
    Hud::ShowImage(countBack, picture);
    count.SetText(LocString::FromUnsigned64(inventory.GetItemCount(item)));
}

void HudRadialMenu::Bind(const UI::Form& screen)
{
    if (!screen.BindWidget(menu, "radialMenu"))
        return;
    menu.SetVisible(false);
    menu.BindChild(name, "nameTxt");
    menu.BindChild(description, "descTxt");
    for (std::uint32_t i = 0; i < slots.size(); ++i)
        slots[i].Bind(Util::Format("item%u", i).c_str(), menu);
    menu.BindChild(controllerBack, "controllerBGImg");
    menu.BindChild(keyboardBack, "keyboardBGImg");
    for (std::uint32_t i = 0; i < keys.size(); ++i)
        menu.BindChildIndexed(keys[i], "itemKey", i);
}

void HudRadialMenu::Refresh(const Sim::cPlayerInventoryComponent& inventory) const
{
    const Sim::sConsumableDef* selected = HudSlots::FindConsumable(inventory.GetSelectedItem(), inventory);
    name.SetVisible(selected != nullptr);
    description.SetVisible(selected != nullptr);
    if (selected)
    {
        name.SetText(selected->displayName);
        description.SetText(selected->displayDescription);
    }
    bool anyItem = false;
    for (std::uint32_t i = 0; i < slots.size(); ++i)
    {
        const cHashedString item = HudSlots::GetSlotItem(i, inventory);
        slots[i].Show(inventory, item);
        anyItem = anyItem || item.value != 0;
    }
    menu.SetVisible(anyItem);
}

bool HudRadialMenu::IsSlotSelectable(const Sim::cPlayerInventoryComponent& inventory, std::uint32_t slot)
{
    const Sim::sConsumableDef* consumable = HudSlots::FindConsumable(HudSlots::GetSlotItem(slot, inventory), inventory);
    return consumable && consumable->canBeSelected;
}

void HudRadialMenu::SelectSlot(Sim::cPlayerInventoryComponent& inventory, std::uint32_t slot)
{
    if (!IsSlotSelectable(inventory, slot))
        return PlaySelectSound(false);
    inventory.SelectItem(HudSlots::GetSlotItem(slot, inventory));
    Refresh(inventory);
    PlaySelectSound(true);
}

void HudRadialMenu::Cycle(Sim::cPlayerInventoryComponent& inventory, bool forward)
{
    const std::uint32_t slot = SelectedSlot(inventory);
    if (slot >= HudSlots::kCount)
        return;
    const std::size_t start = PlaceOf(slot);
    const std::size_t step = forward ? 1 : HudSlots::kCount - 1;
    for (std::size_t place = (start + step) % HudSlots::kCount; place != start;
         place = (place + step) % HudSlots::kCount)
        if (IsSlotSelectable(inventory, HudSlots::kCycleOrder[place]))
            return SelectSlot(inventory, HudSlots::kCycleOrder[place]);
    PlaySelectSound(false);
}

void HudRadialMenu::PlaySelectSound(bool selected)
{
    if (soundThrottle > 0.0f)
        return;
    menu.PlaySound(selected ? "inventory_select"_hash : "inventory_empty"_hash);
    soundThrottle = kSoundThrottle;
}

void HudRadialMenu::SetInputDevice(bool keyboard) const
{
    controllerBack.SetVisible(!keyboard);
    keyboardBack.SetVisible(keyboard);
    if (keyboard)
        LayOutForKeyboard();
    else
        LayOutForController();
}

void HudRadialMenu::LayOutForKeyboard() const
{
    const Vect2 corner{slots[HudSlots::kLeft].home.x, slots[HudSlots::kDown].home.y};
    const Vect2 offset = corner - keys[0].GetPosition();
    for (std::size_t place = 0; place < HudSlots::kCount; ++place)
    {
        Hud::Place(slots[HudSlots::kCycleOrder[place]].slot, keys[place].GetPosition() + offset);
        keys[place].SetVisible(true);
        keys[place].SetText(LocString::FromStringID(HudSlots::kKeyTexts[place]));
    }
}

void HudRadialMenu::LayOutForController() const
{
    for (const HudRadialSlot& place : slots)
        Hud::Place(place.slot, place.home);
    for (const UI::Label& key : keys)
        key.SetVisible(false);
}
