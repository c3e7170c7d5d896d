#include "profile/ProfileManager.h"
#include "profile/online/TrophyManager.h"
#include "screens/campaign/LoadoutScreen.h"
#include "screens/campaign/ShopLook.h"
#include "screens/campaign/ShopScreen.h"
#include "screens/frontend/ModalDialog.h"
#include "screens/frontend/UIHost.h"
#include "session/Game.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sound/FenkSound.h"
#include "ui/ScreenManager.h"
#include "util/StartupOptions.h"

namespace
{

/// Owning every priced item of the shop earns it.
constexpr cHashedString kAllPurchasedTrophy{0x1A93F06C};

struct sRefusal
{
    const char* header;
    const char* body;
};

sRefusal RefusalFor(ShopScreen::ItemState state)
{
    switch (state)
    {
    case ShopScreen::ItemState::Owned:
        return {"#shop_msg_owned_title", "#shop_msg_owned_text"};
    case ShopScreen::ItemState::Undiscovered:
        return {"#shop_msg_undiscovered_title", "#shop_msg_undiscovered_text"};
    case ShopScreen::ItemState::Locked:
        return {"#shop_msg_locked_title", "#shop_msg_locked_text"};
    default:
        return {"#shop_msg_notenoughhonour_title", "#shop_msg_notenoughhonour_text"};
    }
}

} // namespace

void ShopScreen::OnPurchase(const Input::sInputEvent& event)
{
    ProfileSaveData saveData;
    const ShopItem* item = SelectedItem();
    if (!ReadSaveData(saveData) || !item)
        return;
    const ItemState state = StateOf(*item, saveData.honour);
    if (state == ItemState::Affordable)
    {
        purchaseBtn.PlaySound("shop_purchase"_hash);
        return AskPurchase(*item, event);
    }
    purchaseBtn.PlaySound("shop_locked"_hash);
    const sRefusal refusal = RefusalFor(state);
    host.ShowOkDialog(LocString::FromStringID(refusal.header), LocString::FromStringID(refusal.body),
                      std::int32_t(event.slot));
}

void ShopScreen::AskPurchase(const ShopItem& item, const Input::sInputEvent& event)
{
    asked = item.unlock;
    const LocString body =
        LocString::Format(LocString::FromStringID("#shop_confirm_purchase_format"), item.unlock.displayName.c_str());
    NewQuestion(
        "#shop_confirm_purchase_title", body, [this](std::int32_t result) { OnPurchaseConfirmed(result); }, event)
        ->SetConfirmSound("shop_purchase_confirmed"_hash);
    GetManager().ActivateForm(question->GetScreenId());
}

std::unique_ptr<ModalDialog>& ShopScreen::NewQuestion(const char* header, const LocString& body,
                                                      std::function<void(std::int32_t)> callback,
                                                      const Input::sInputEvent& event)
{
    question.reset();
    question = std::make_unique<ModalDialog>(host, LocString::FromStringID(header), body, ModalDialog::kYesNo);
    question->SetCallback(std::move(callback));
    question->SetController(std::int32_t(event.slot));
    return question;
}

/// Buys the unlock that the question asked about, while it is still for sale and affordable: the grids may have
/// been rebuilt under the question.
void ShopScreen::OnPurchaseConfirmed(std::int32_t result)
{
    const std::optional<UnlocksManager::sUnlock> unlock = std::exchange(asked, std::nullopt);
    ProfileSaveData saveData;
    if (result != 1 || !unlock || !ReadSaveData(saveData))
        return;
    ShopItem item{.unlock = *unlock};
    ComputeItemState(saveData, item);
    if (StateOf(item, saveData.honour) != ItemState::Affordable)
        return;
    Buy(saveData, *unlock);
    UpdateHonour(saveData);
    BuildCategories(saveData);
}

void ShopScreen::Buy(ProfileSaveData& saveData, const UnlocksManager::sUnlock& unlock)
{
    saveData.honour = std::uint32_t(std::max<std::int64_t>(std::int64_t(saveData.honour) - unlock.cost, 0));
    if (unlock.cost < 0)
        saveData.honourTotal += std::uint32_t(-std::int64_t(unlock.cost));
    saveData.unlocked.insert(unlock.id.value);
    saveData.purchased.insert(unlock.id.value);
    CheckAllPurchased(saveData);
    ProfileManager::Instance().SetSaveData(User(), saveData, false);
    ProfileManager::Instance().FlushPendingSaves(false);
    if (Sim::cPlayerInventoryComponent* inventory = Inventory())
    {
        inventory->UnlockItem(unlock.id, false);
        inventory->PurchaseItem(unlock.id);
    }
}

void ShopScreen::CheckAllPurchased(ProfileSaveData& saveData) const
{
    const bool everything = saveData.everythingUnlocked || StartupOptions().unlockEverything;
    const UnlocksManager& catalogue = UnlocksManager::Instance();
    for (const UnlocksManager::sCategory& category : catalogue.GetCategories())
        for (const UnlocksManager::sUnlock& unlock : catalogue.GetUnlocks())
            if (category.shop && unlock.category == category.id && unlock.cost > 0 && !everything &&
                !saveData.purchased.contains(unlock.id.value) && !unlock.unlockedAtStart)
                return;
    if (saveData.everythingUnlocked || std::ranges::count(saveData.trophiesAwarded, kAllPurchasedTrophy.value) > 0)
        return;
    if (TrophyManager::Exists())
        TrophyManager::Instance().AwardTrophy(User(), kAllPurchasedTrophy);
    saveData.trophiesAwarded.push_back(kAllPurchasedTrophy.value);
}

void ShopScreen::OnDone(const Input::sInputEvent& event)
{
    if (FenkSound::Exists())
        FenkSound::Instance().StopKeyedEvent(kEquipmentLogKey);
    NewQuestion(
        "#shop_confirm_done_title", LocString::FromStringID("#shop_confirm_done_text"),
        [this](std::int32_t result) { OnDoneConfirmed(result); }, event);
    GetManager().ActivateForm(question->GetScreenId());
}

void ShopScreen::OnDoneConfirmed(std::int32_t result)
{
    if (result != 1)
        return;
    loadout->game = game;
    loadout->levelParams = levelParams;
    loadout->inventory = Inventory();
    loadout->SetController(GetController());
    GetManager().ActivateForm(loadout->GetScreenId());
}

void ShopScreen::OnLoadoutClosed()
{
    if (loadout->confirmed)
        GetManager().DeactivateForm(GetScreenId());
    else
        categories[currentCategory].grid.SetFocus();
}
