#include "input/InputThread.h"
#include "profile/ProfileSaveData.h"
#include "screens/campaign/ShopLook.h"
#include "screens/campaign/ShopScreen.h"
#include "screens/campaign/hud/HudWidgets.h"
#include "screens/frontend/UIHost.h"
#include "ui/WidgetInstance.h"

namespace
{

constexpr cHashedString kBuyPromptKeyboard{0xA57264A9};
constexpr cHashedString kBuyPromptPad{0x1BD1F6E9};

} // namespace

bool ShopScreen::UnlockItem::Attach(const UI::Grid& grid, std::uint32_t index)
{
    if (!AttachToListEntry(grid, index))
        return false;
    handle.BindChild(icon, "icon");
    handle.BindChild(selectedImg, "selectedImg");
    handle.BindChild(upgradeImg, "upgradeImg");
    handle.BindChild(lockedImg, "lockedImg");
    handle.BindChild(buyImg, "buyImg");
    handle.BindChild(newImg, "newImg");
    return true;
}

void ShopScreen::UnlockItem::Fill(const ShopItem& item)
{
    Hud::SetImage(icon, item.unlock.image);
    icon.SetColour(item.owned ? ShopColours::kGold : ShopColours::kWhite);
    icon.SetVisible(item.available);
    upgradeImg.SetVisible(item.available && item.unlock.requiresPurchase);
    lockedImg.SetVisible(!item.available);
    selectedImg.SetVisible(false);
    buyImg.SetVisible(false);
    newImg.SetVisible(item.available && !item.seen);
}

bool ShopScreen::UnlockItem::SetSelected(const ShopItem& item, bool selected, bool keyboardOnly) const
{
    selectedImg.SetVisible(selected);
    buyImg.SetText(LocString::LocStringByHash(keyboardOnly ? kBuyPromptKeyboard : kBuyPromptPad));
    const bool prompt = selected && item.available && !item.owned;
    buyImg.SetVisible(prompt);
    return prompt;
}

/// The first three shop categories of the catalogue fill the three grids.
void ShopScreen::BuildCategories(const ProfileSaveData& saveData)
{
    if (!UnlocksManager::Exists())
        return;
    std::size_t slot = 0;
    for (const UnlocksManager::sCategory& category : UnlocksManager::Instance().GetCategories())
        if (category.shop && slot < kCategorySlots)
            BuildCategory(category, slot++, saveData);
}

void ShopScreen::BuildCategory(const UnlocksManager::sCategory& category, std::size_t index,
                               const ProfileSaveData& saveData)
{
    SetSoundsEnabled(false);
    sCategorySlot& slot = categories[index];
    const std::int32_t remembered = Selection(index);
    slot.title.SetText(category.displayName);
    if (UI::DuloGrid* grid = slot.grid.Get())
        grid->ClearItems();
    slot.items.clear();
    std::vector<UnlocksManager::sUnlock> unlocks;
    UnlocksManager::Instance().CollectUnlocks(unlocks, category.id, {}, {});
    for (UnlocksManager::sUnlock& unlock : unlocks)
        slot.items.push_back({.unlock = std::move(unlock)});
    FillCells(slot, saveData);
    const std::int32_t count = std::int32_t(slot.items.size());
    const std::int32_t reselect = remembered != UI::kNoIndex && remembered < count ? remembered : 0;
    if (UI::DuloGrid* grid = slot.grid.Get())
        grid->SetSelection(reselect, std::int32_t(User()), true);
    if (index == currentCategory)
        slot.grid.SetFocus();
    SetSoundsEnabled(true);
}

void ShopScreen::FillCells(sCategorySlot& slot, const ProfileSaveData& saveData)
{
    UI::DuloGrid* grid = slot.grid.Get();
    for (ShopItem& item : slot.items)
    {
        ComputeItemState(saveData, item);
        item.seen = saveData.seenInShop.contains(item.unlock.id.value);
        const std::int32_t cell = grid ? grid->AddItem() : -1;
        if (UnlockItem handles; cell >= 0 && handles.Attach(slot.grid, std::uint32_t(cell)))
            handles.Fill(item);
    }
}

void ShopScreen::SetCellSelected(std::size_t slot, std::int32_t index, bool selected) const
{
    const auto& items = categories[slot].items;
    if (index < 0 || std::size_t(index) >= items.size())
        return;
    if (UnlockItem handles; handles.Attach(categories[slot].grid, std::uint32_t(index)))
        handles.SetSelected(items[std::size_t(index)], selected, host.GetInput().IsKeyboardOnly());
}

void ShopScreen::RefreshCategories()
{
    for (std::size_t slot = 0; slot < kCategorySlots; ++slot)
    {
        SetCellSelected(slot, Selection(slot), slot == currentCategory);
        categories[slot].title.SetColour(slot == currentCategory ? ShopColours::kWhite : ShopColours::kGold);
    }
    UpdateDetails();
}

void ShopScreen::UpdateDetails()
{
    const ShopItem* item = SelectedItem();
    if (!item)
        return;
    const UnlocksManager::sUnlock& unlock = item->unlock;
    detailsTitle.SetText(item->available ? unlock.displayName : LocString::FromStringID("#upgrade_locked_name"));
    detailsText.SetText(item->available ? unlock.displayDesc : LocString::FromStringID("#upgrade_locked_desc"));
    detailsLocked.SetVisible(!item->available);
    detailsImage.SetVisible(item->available);
    if (item->available)
        Hud::SetImage(detailsImage, unlock.image);
    detailsUpgrade.SetVisible(item->available && unlock.requiresPurchase);
    detailsPrice.SetColour(ShopColours::kGold);
    if (IsEnglish())
        detailsBtn.SetVisible(item->available && !unlock.audio.empty());
    if (item->owned)
        detailsPrice.SetText(LocString::FromStringID("#shop_price_owned"));
    else if (item->available && unlock.cost != 0)
    {
        detailsPrice.SetText(LocString::FromInt(unlock.cost));
        if (std::int32_t(displayedHonour) < unlock.cost)
            detailsPrice.SetColour(ShopColours::kRed);
    }
    else
        detailsPrice.SetText(LocString::FromStringID("#shop_price_locked"));
}
