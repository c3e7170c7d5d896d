#include "screens/campaign/hud/HudInventory.h"

#include "screens/campaign/hud/HudConfig.h"
#include "screens/campaign/hud/HudSlots.h"
#include "screens/campaign/hud/HudWidgets.h"
#include "sim/core/GameItem.h"
#include "sim/game/InventoryAttributes.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "ui/Form.h"
#include "ui/Widget.h"

#include <algorithm>

namespace
{

constexpr cHashedString kAllDirections{0x302FFAE1}; // "all"

/// The slot name of the item's inventory entry; none when the inventory does not hold it.
cHashedString SlotOf(const Sim::cPlayerInventoryComponent& inventory, cHashedString item)
{
    const auto& items = inventory.GetItems();
    const auto entry = std::ranges::find(items, item, &Sim::sInventoryItem::name);
    return entry == items.end() ? cHashedString{} : entry->slot;
}

cHashedString BorderPicture(const Sim::cPlayerInventoryComponent& inventory, cHashedString item)
{
    if (item != inventory.GetSelectedItem())
        return "inactive"_hash;
    return inventory.CanUseConsumable(item) ? "active_ready"_hash : "active"_hash;
}

/// The slot that an item control picks.
std::uint32_t SlotForControl(Input::GameControl control)
{
    switch (control)
    {
    case Input::GameControl::Item1:
        return HudSlots::kUp;
    case Input::GameControl::Item2:
        return HudSlots::kDown;
    case Input::GameControl::Item3:
        return HudSlots::kLeft;
    case Input::GameControl::Item4:
        return HudSlots::kRight;
    default:
        return HudSlots::kCount;
    }
}

bool IsPick(const Input::sInputEvent& event)
{
    return event.kind == Input::EventKind::PadPress || event.kind == Input::EventKind::KeyPress ||
           event.kind == Input::EventKind::PointerPress;
}

} // namespace

void HudActiveItem::Bind(const UI::Form& screen)
{
    if (!screen.BindWidget(panel, "activeItemGrp.activeItem"))
        return;
    panel.BindChild(icon, "itemImg.image");
    panel.BindChild(border, "borderImg");
    panel.BindChild(count, "itemTxt");
    panel.BindChild(cooldown, "cooldownBar");
}

void HudActiveItem::Show(const Sim::cPlayerInventoryComponent& inventory, cHashedString item)
{
    panel.SetVisible(item.value != 0);
    if (item.value == 0)
        return;
    lastShown = item;
    const UnlocksManager::sUnlock* unlock = HudSlots::FindItemUnlock(item, inventory);
    icon.SetImage(unlock ? unlock->image : std::string());
    border.ShowImage(BorderPicture(inventory, item));
    const Sim::sConsumableDef* consumable = HudSlots::FindConsumable(item, inventory);
    const bool infinite = consumable && consumable->infiniteAmmo;
    count.SetText(infinite ? LocString() : LocString::FromUnsigned64(inventory.GetItemCount(item)));
    Hud::SetProgress(cooldown, inventory.GetCooldownFraction(item));
}

void HudInventory::Bind(const UI::Form& screen)
{
    radialMenu.Bind(screen);
    if (screen.BindWidget(group, "activeItemGrp"))
    {
        activeItem.Bind(screen);
        screen.BindWidget(padButton, "activeItemGrp.yButton");
        screen.BindWidget(dpad, "activeItemGrp.dpad.image");
        screen.BindWidget(itemName, "activeItemGrp.activeItemTxt");
        screen.BindWidget(itemKey, "activeItemGrp.activeItemKey");
    }
    screen.BindWidget(helpText, "helpText");
}

void HudInventory::AddShownAreas(std::vector<AABB>& areas) const
{
    const UI::Widget* parts[] = {&activeItem.panel,
                                 &itemName,
                                 &itemKey,
                                 &padButton,
                                 &dpad,
                                 &helpText,
                                 &radialMenu.menu,
                                 &radialMenu.name,
                                 &radialMenu.description,
                                 &radialMenu.keyboardBack};
    for (const UI::Widget* part : parts)
        Hud::AddShownArea(*part, areas);
}

void HudInventory::StartCooldownFlash()
{
    flashTimer = Hud::GeneralConfig().itemCooldownFlashTime;
}

void HudInventory::Update(float dt, const Sim::cGameItem& player)
{
    if (radialMenu.soundThrottle > 0.0f)
        radialMenu.soundThrottle -= dt;
    UpdateFlash(dt);
    const Sim::cPlayerInventoryComponent* inventory = player.GetInventory();
    if (!inventory)
        return;
    if (state == State::Open)
    {
        vanishTimer -= dt;
        if (!(vanishTimer > 0.0f))
            Close(*inventory);
        else // An item that the pick itself gains arrives a tick later.
            radialMenu.Refresh(*inventory);
        return;
    }
    ShowSelection(*inventory);
}

void HudInventory::UpdateFlash(float dt)
{
    if (!(flashTimer > 0.0f))
        return;
    flashTimer -= dt;
    const UI::sGeneralUIConfig& config = Hud::GeneralConfig();
    const float t = config.itemCooldownFlashTime > 0.0f ? flashTimer / config.itemCooldownFlashTime : 0.0f;
    activeItem.icon.SetColour(Colour32::Lerp(UI::kOpaqueWhite, config.itemCooldownFlashColour, t));
}

void HudInventory::ShowSelection(const Sim::cPlayerInventoryComponent& inventory)
{
    const cHashedString selected = inventory.GetSelectedItem();
    activeItem.Show(inventory, selected);
    const Sim::sConsumableDef* consumable = HudSlots::FindConsumable(selected, inventory);
    itemKey.SetVisible(consumable && keyboard);
    dpad.SetVisible(consumable && !keyboard);
    padButton.SetVisible(consumable && !keyboard);
    itemName.SetVisible(consumable != nullptr);
    if (!consumable)
        return;
    const cHashedString slot = SlotOf(inventory, selected);
    itemKey.SetText(HudSlots::GetSlotKeyText(slot));
    dpad.ShowImage(slot.value == 0 ? kAllDirections : slot);
    itemName.SetText(consumable->displayName);
}

bool HudInventory::HandleInput(Sim::cGameItem& player, const Input::sInputEvent& event, Input::GameControl control)
{
    Sim::cPlayerInventoryComponent* inventory = player.GetInventory();
    if (!inventory || !HudSlots::FindConsumable(inventory->GetSelectedItem(), *inventory))
        return false;
    const bool wasOpen = state == State::Open;
    const bool handled = Pick(*inventory, event, control);
    if (wasOpen && !handled && Input::IsPressEvent(event))
        Close(*inventory);
    else if (!wasOpen && handled)
        Open(*inventory);
    return handled;
}

bool HudInventory::Pick(Sim::cPlayerInventoryComponent& inventory, const Input::sInputEvent& event,
                        Input::GameControl control)
{
    if (event.kind == Input::EventKind::Wheel)
    {
        vanishTimer = Hud::GeneralConfig().inventorySelectorVanishDelay;
        radialMenu.Cycle(inventory, event.key == Input::kWheelDown);
        return true;
    }
    return IsPick(event) && control != Input::GameControl::None && SelectByControl(inventory, control);
}

bool HudInventory::SelectByControl(Sim::cPlayerInventoryComponent& inventory, Input::GameControl control)
{
    const std::uint32_t slot = SlotForControl(control);
    if (slot >= HudSlots::kCount)
        return false;
    vanishTimer = Hud::GeneralConfig().inventorySelectorVanishDelay;
    radialMenu.SelectSlot(inventory, slot);
    return true;
}

void HudInventory::Open(const Sim::cPlayerInventoryComponent& inventory)
{
    vanishTimer = Hud::GeneralConfig().inventorySelectorVanishDelay;
    radialMenu.soundThrottle = 0.0f;
    radialMenu.Refresh(inventory);
    activeItem.Show(inventory, {});
    group.SetVisible(false);
    helpText.SetVisible(false);
    state = State::Open;
    group.PlaySound("inventory_activate"_hash);
}

void HudInventory::Close(const Sim::cPlayerInventoryComponent& inventory)
{
    radialMenu.menu.SetVisible(false);
    activeItem.Show(inventory, inventory.GetSelectedItem());
    group.SetVisible(true);
    helpText.SetVisible(true);
    state = State::Closed;
    group.PlaySound("inventory_deactivate"_hash);
}
