#include "screens/campaign/ShopScreen.h"

#include "input/InputThread.h"
#include "profile/ProfileManager.h"
#include "screens/campaign/LoadoutScreen.h"
#include "screens/campaign/ShopLook.h"
#include "screens/frontend/FrontEndMusic.h"
#include "screens/frontend/ModalDialog.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "session/Game.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sound/FenkSound.h"
#include "ui/ScreenManager.h"
#include "ui/SoundInterface.h"
#include "util/LocalizationManager.h"
#include "util/StartupOptions.h"

namespace
{

constexpr const char* kSpeechGroups[] = {"tovak/EquipmentLogs", "tovak_DLC/DLC/Speech"};
constexpr const char* kAmbience = "tovak/Ambience/Amb_shop";

struct sCaptions
{
    cHashedString details, purchase, done;
};
constexpr sCaptions kKeyboardCaptions{cHashedString{0x1541E3C}, cHashedString{0x6F0091E2}, cHashedString{0x4AC12A64}};
constexpr sCaptions kPadCaptions{cHashedString{0x4F5CEF16}, cHashedString{0x1C197EF0}, cHashedString{0x34DFC4EE}};

bool Contains(const std::set<std::uint32_t>& ids, cHashedString id)
{
    return ids.contains(id.value);
}

} // namespace

ShopScreen::ShopScreen(cUIHost& host) : UI::Form(host.GetManager()), host(host)
{
    LoadScreen(kLayout);
    for (auto [button, name] : {std::pair{&doneBtn, "doneBtn"}, std::pair{&backBtn, "backBtn"},
                                std::pair{&purchaseBtn, "purchaseBtn"}, std::pair{&detailsBtn, "detailsBtn"}})
    {
        BindWidget(*button, name);
        button->onFocusGained = [this](std::uint32_t) { OnButtonFocusGained(); };
    }
    doneBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnDone(event); };
    backBtn.onClick = [](UI::Button&, const Input::sInputEvent&) {};
    purchaseBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnPurchase(event); };
    detailsBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { OnDetails(); };
    BindWidget(honourTotal, "honourTotal");
    BindWidget(detailsTitle, "detailsTitle");
    BindWidget(detailsText, "detailsText");
    BindWidget(detailsPrice, "detailsPrice");
    BindWidget(detailsImage, "detailsImage");
    BindWidget(detailsUpgrade, "detailsUpgrade");
    BindWidget(detailsLocked, "detailsLocked");
    for (std::uint32_t n = 0; n < kCategorySlots; ++n)
    {
        sCategorySlot& slot = categories[n];
        BindWidgetIndexed(slot.title, "title", n);
        BindWidgetIndexed(slot.grid, "grid", n);
        slot.grid.onFocusGained = [this](std::uint32_t id) { OnGridFocusGained(id); };
        slot.grid.onValueChanged = [this](UI::Grid& grid, std::int32_t from, std::int32_t to, std::int32_t user) {
            OnGridSelectionChange(grid, from, to, user);
        };
        slot.grid.onSelect = [this](UI::Grid& grid, std::int32_t index, const Input::sInputEvent& event) {
            OnGridSelect(grid, index, event);
        };
    }
    loadout = std::make_unique<LoadoutScreen>(host);
    loadout->onClosed = [this] { OnLoadoutClosed(); };
}

ShopScreen::~ShopScreen()
{
    if (listenerId && cAppFlow::Exists())
        cAppFlow::Instance().GetMessageBus().RemoveListener(listenerId);
}

std::uint32_t ShopScreen::User() const
{
    if (playerController >= 0)
        return std::uint32_t(playerController);
    return cAppFlow::Exists() ? std::uint32_t(cAppFlow::Instance().GetActiveUser()) : std::uint32_t(-1);
}

std::int32_t ShopScreen::Selection(std::size_t slot) const
{
    return categories[slot].grid.GetIndex(std::int32_t(User()));
}

const ShopScreen::ShopItem* ShopScreen::SelectedItem() const
{
    const auto& items = categories[currentCategory].items;
    const std::int32_t index = Selection(currentCategory);
    return index >= 0 && std::size_t(index) < items.size() ? &items[std::size_t(index)] : nullptr;
}

bool ShopScreen::ReadSaveData(ProfileSaveData& out) const
{
    return ProfileManager::Exists() && ProfileManager::Instance().GetSaveData(out);
}

Sim::cPlayerInventoryComponent* ShopScreen::Inventory() const
{
    Sim::cGameItem* player = game ? game->GetSimulation().GetPlayerItem(0) : nullptr;
    return player ? player->GetInventory() : nullptr;
}

bool ShopScreen::IsEnglish() const
{
    return !Localizer::LocalizationManager::Exists() ||
           Localizer::LocalizationManager::Instance().GetLocale() == Localizer::Locale::English;
}

void ShopScreen::SetSoundsEnabled(bool on) const
{
    if (UI::SoundInterface* sounds = GetManager().GetSettings().sounds)
        sounds->SetEnabled(on);
}

void ShopScreen::ComputeItemState(const ProfileSaveData& saveData, ShopItem& item) const
{
    const bool everything = saveData.everythingUnlocked || StartupOptions().unlockEverything;
    const UnlocksManager::sUnlock& unlock = item.unlock;
    const auto purchased = [&](cHashedString id) { return Contains(saveData.purchased, id) || IsOwnedFromStart(id); };
    item.owned = everything || purchased(unlock.id);
    item.available = (everything || Contains(saveData.unlocked, unlock.id) || unlock.unlockedAtStart) &&
                     (!unlock.requiresPurchase || everything || purchased(unlock.requiresPurchase));
    if (const Sim::cPlayerInventoryComponent* inventory = Inventory())
    {
        item.owned = item.owned || inventory->IsPurchased(unlock.id);
        item.available =
            item.available || (inventory->IsUnlocked(unlock.id) &&
                               (!unlock.requiresPurchase || inventory->IsPurchased(unlock.requiresPurchase)));
    }
}

ShopScreen::ItemState ShopScreen::StateOf(const ShopItem& item, std::uint32_t honour)
{
    if (item.owned)
        return ItemState::Owned;
    if (item.unlock.cost == 0)
        return ItemState::Undiscovered;
    if (!item.available)
        return ItemState::Locked;
    return std::int32_t(honour) >= item.unlock.cost ? ItemState::Affordable : ItemState::TooExpensive;
}

void ShopScreen::UpdateHonour(const ProfileSaveData& saveData)
{
    displayedHonour = saveData.honour;
    honourTotal.SetText(LocString::FromUnsigned64(saveData.honour));
}

void ShopScreen::UpdateButtonCaptions() const
{
    const bool keyboard = host.GetInput().IsKeyboardOnly();
    const sCaptions& captions = keyboard ? kKeyboardCaptions : kPadCaptions;
    detailsBtn.SetText(LocString::LocStringByHash(captions.details));
    purchaseBtn.SetText(LocString::LocStringByHash(captions.purchase));
    doneBtn.SetText(LocString::LocStringByHash(captions.done));
    if (UI::Screen* screen = GetScreen())
        screen->SetControllerOverride(keyboard ? &host.GetInput().GetKeyboardController() : nullptr);
}

void ShopScreen::OnActivated()
{
    ProfileSaveData saveData;
    ReadSaveData(saveData);
    UpdateHonour(saveData);
    BuildCategories(saveData);
    if (FenkSound::Exists())
    {
        for (const char* group : kSpeechGroups)
            FenkSound::Instance().LoadGroup(group);
        FenkSound::Instance().PlayKeyedEvent(kFrontEndMusicKey, kAmbience);
    }
    purchaseBtn.PlaySound("shop_enter"_hash);
    detailsBtn.SetEnabled(IsEnglish());
    detailsBtn.SetVisible(IsEnglish());
    listenerId =
        cAppFlow::Instance().GetMessageBus().AddListener([this](const sMessage& message) { OnMessage(message); });
    UpdateButtonCaptions();
}

void ShopScreen::OnMessage(const sMessage& message)
{
    if (message.type == MessageType::ContentAdded || message.type == MessageType::ContentRemoved)
    {
        ProfileSaveData saveData;
        ReadSaveData(saveData);
        BuildCategories(saveData);
    }
    else if (message.type == MessageType::ControllersChanged)
        UpdateButtonCaptions();
}

void ShopScreen::OnDeactivated()
{
    cAppFlow::Instance().GetMessageBus().RemoveListener(std::exchange(listenerId, 0));
    MarkSeen();
    if (FenkSound::Exists())
    {
        FenkSound::Instance().StopKeyedEvent(kFrontEndMusicKey);
        FenkSound::Instance().StopKeyedEvent(kEquipmentLogKey);
        for (const char* group : kSpeechGroups)
            FenkSound::Instance().UnloadGroup(group);
    }
    asked.reset();
    if (onClosed)
        onClosed();
    playerController = -1;
    game = nullptr;
    levelParams = nullptr;
}

/// Every unlock known now is no longer new.
void ShopScreen::MarkSeen()
{
    ProfileSaveData saveData;
    if (!ReadSaveData(saveData))
        return;
    saveData.seenInShop.insert(saveData.unlocked.begin(), saveData.unlocked.end());
    const Sim::cPlayerInventoryComponent* inventory = Inventory();
    if (UnlocksManager::Exists())
        for (const auto& unlock : UnlocksManager::Instance().GetUnlocks())
            if (unlock.unlockedAtStart || (inventory && inventory->IsUnlocked(unlock.id)))
                saveData.seenInShop.insert(unlock.id.value);
    ProfileManager::Instance().SetSaveData(User(), saveData, false);
    ProfileManager::Instance().FlushPendingSaves(false);
}

void ShopScreen::Close()
{
    if (loadout->IsScreenActive())
        GetManager().DeactivateForm(loadout->GetScreenId());
    if (question && question->IsScreenActive())
        GetManager().DeactivateForm(question->GetScreenId());
    host.CloseModalDialog();
    GetManager().DeactivateForm(GetScreenId());
}

void ShopScreen::OnDetails() const
{
    const ShopItem* item = SelectedItem();
    if (item && FenkSound::Exists())
        FenkSound::Instance().PlayKeyedEvent(kEquipmentLogKey, item->unlock.audio);
}
