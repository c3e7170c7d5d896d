#include "screens/campaign/LoadoutScreen.h"

#include "profile/ProfileManager.h"
#include "screens/campaign/ShopLook.h"
#include "screens/frontend/ModalDialog.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "session/Game.h"
#include "sim/core/AttributesManager.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/game/InventoryAttributes.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sound/FenkSound.h"
#include "ui/ScreenManager.h"
#include "ui/SoundInterface.h"
#include "util/LocalizationManager.h"

namespace
{

constexpr const char* kSpeechGroups[] = {"tovak/EquipmentLogs", "tovak_DLC/DLC/Speech"};

} // namespace

LoadoutScreen::LoadoutScreen(cUIHost& host) : UI::Form(host.GetManager()), host(host)
{
    LoadScreen(kLayout);
    for (auto [button, name] :
         {std::pair{&nextBtn, "nextBtn"}, std::pair{&backBtn, "backBtn"}, std::pair{&detailsBtn, "detailsBtn"}})
    {
        BindWidget(*button, name);
        button->onFocusGained = [this, button](std::uint32_t) { OnButtonFocusGained(*button); };
    }
    nextBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnNext(event); };
    backBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { OnBack(); };
    detailsBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { OnDetails(); };
    for (std::uint32_t n = 0; n < kSteps; ++n)
        BindPanel(panels[n], n);
}

LoadoutScreen::~LoadoutScreen()
{
    if (listenerId && cAppFlow::Exists())
        cAppFlow::Instance().GetMessageBus().RemoveListener(listenerId);
}

void LoadoutScreen::BindPanel(SlotPanel& panel, std::uint32_t index)
{
    UI::Widget slot;
    if (!BindWidgetIndexed(slot, "slot", index))
        return;
    slot.BindChild(panel.title, "title");
    slot.BindChild(panel.list, "list");
    slot.BindChild(panel.detailTitle, "detailTitle");
    slot.BindChild(panel.detailText, "detailText");
    slot.BindChild(panel.detailIcon, "detailIcon");
    slot.BindChild(panel.detailPreview, "detailPreview");
    slot.BindChild(panel.detailLocked, "detailLocked");
    for (std::uint32_t n = 0; n < panel.trackingIcons.size(); ++n)
        slot.BindChildIndexed(panel.trackingIcons[n], "trackingIcon", n);
    panel.list.onFocusGained = [this](std::uint32_t) { RefillSelectedRow(true); };
    panel.list.onScroll = [this](UI::ScrollList& list, std::int32_t, std::int32_t selected, std::int32_t,
                                 std::int32_t) { OnListSelectionChange(list, selected); };
    panel.list.onSelect = [this](UI::ScrollList& list, std::int32_t row, const Input::sInputEvent& event) {
        OnListSelect(list, row, event);
    };
}

bool LoadoutScreen::IsEnglish() const
{
    return !Localizer::LocalizationManager::Exists() ||
           Localizer::LocalizationManager::Instance().GetLocale() == Localizer::Locale::English;
}

void LoadoutScreen::SetSoundsEnabled(bool on)
{
    quietDepth += on ? -1 : 1;
    UI::SoundInterface* sounds = GetManager().GetSettings().sounds;
    if (sounds && (quietDepth == 0 || (!on && quietDepth == 1)))
        sounds->SetEnabled(on);
}

void LoadoutScreen::OnActivated()
{
    remembered = nullptr;
    listenerId =
        cAppFlow::Instance().GetMessageBus().AddListener([this](const sMessage& message) { OnMessage(message); });
    confirmed = false;
    if (FenkSound::Exists())
        for (const char* group : kSpeechGroups)
            FenkSound::Instance().LoadGroup(group);
    Rebuild();
    detailsBtn.SetEnabled(IsEnglish());
    detailsBtn.SetVisible(IsEnglish());
    // Listen is offered for a choice with an equipment log from the start, as after any step or change: a choice
    // with nothing to hear shows none on arrival either.
    UpdateButtons();
}

void LoadoutScreen::OnDeactivated()
{
    game = nullptr;
    levelParams = nullptr;
    inventory = nullptr;
    cAppFlow::Instance().GetMessageBus().RemoveListener(std::exchange(listenerId, 0));
    if (question && question->IsScreenActive())
        GetManager().DeactivateForm(question->GetScreenId());
    if (FenkSound::Exists())
    {
        for (const char* group : kSpeechGroups)
            FenkSound::Instance().UnloadGroup(group);
        FenkSound::Instance().StopKeyedEvent(kEquipmentLogKey);
    }
    if (onClosed)
        onClosed();
}

/// The pops stand still behind a dialog.
void LoadoutScreen::Update(float dt)
{
    const auto& active = GetManager().GetActiveScreens();
    if (IsScreenActive() && !active.empty() && active.back() == GetScreen())
        pops.Update(dt);
}

void LoadoutScreen::OnMessage(const sMessage& message)
{
    if (message.type == MessageType::ContentAdded || message.type == MessageType::ContentRemoved)
        Rebuild();
    else if (message.type == MessageType::ControllersChanged)
        ShowButtonCaptions();
}

void LoadoutScreen::Rebuild()
{
    BuildSlotStates();
    BuildActiveSlots(CurrentCostume());
    RefreshPanels();
    BuildItems();
    UpdateItems();
    FillLists();
    FillRows();
    UpdateDetails();
    UpdateButtons();
}

const Sim::sCostume* LoadoutScreen::CurrentCostume() const
{
    Sim::cGameItem* player = game ? game->GetSimulation().GetPlayerItem(0) : nullptr;
    return inventory && player ? player->GetLoadout() : nullptr;
}

void LoadoutScreen::BuildSlotStates()
{
    allSlots.clear();
    activeSlots.clear();
    currentStep = 0;
    if (!UnlocksManager::Exists())
        return;
    for (const UnlocksManager::sEquipSlot& slot : UnlocksManager::Instance().GetEquipSlots())
        allSlots.push_back({slot.id, slot.equipType, slot.displayName, EquippedInGame(slot)});
}

/// In a level, what the player wears or holds in the slot's radial position.
cHashedString LoadoutScreen::EquippedInGame(const UnlocksManager::sEquipSlot& slot) const
{
    if (!inventory)
        return {};
    if (slot.equipType == kCostumeType)
    {
        const Sim::sCostume* costume = CurrentCostume();
        return costume ? costume->unlock : cHashedString{};
    }
    const cHashedString held = slot.radialPos ? inventory->GetRadialItem(slot.radialPos) : cHashedString{};
    const Sim::sConsumableDef* consumable = inventory->GetInventoryAttributes().FindConsumable(held);
    return consumable && consumable->unlock ? consumable->unlock : held;
}

void LoadoutScreen::BuildActiveSlots(const Sim::sCostume* costume)
{
    activeSlots.clear();
    for (const sEquipSlotState& state : allSlots)
    {
        const UnlocksManager::sEquipSlot* slot = UnlocksManager::Instance().FindEquipSlot(state.slot);
        bool shown = slot && slot->equip;
        if (costume)
            for (const Sim::sEquipSlotSwitch& change : costume->equipSlots)
                if (change.slot == state.slot)
                    shown = change.shown;
        if (shown)
            activeSlots.push_back(state);
    }
}

std::size_t LoadoutScreen::StepCount() const
{
    return std::min(activeSlots.size(), kSteps);
}

bool LoadoutScreen::IsCostumeStep(std::size_t step) const
{
    return step < activeSlots.size() && activeSlots[step].equipType == kCostumeType;
}

void LoadoutScreen::BuildItems()
{
    for (std::size_t step = 0; step < kSteps; ++step)
    {
        items[step].clear();
        if (step >= StepCount() || !activeSlots[step].equipType)
            continue;
        std::vector<UnlocksManager::sUnlock> unlocks;
        UnlocksManager::Instance().CollectUnlocks(unlocks, {}, {}, activeSlots[step].equipType);
        for (UnlocksManager::sUnlock& unlock : unlocks)
            if (unlock.loadout)
                items[step].push_back({.unlock = std::move(unlock)});
    }
}

void LoadoutScreen::UpdateItems()
{
    ProfileSaveData saveData;
    ReadPlayerSaveData(saveData);
    for (std::size_t step = 0; step < StepCount(); ++step)
        for (LoadoutItem& item : items[step])
        {
            const cHashedString id = item.unlock.id;
            item.equipped = id == activeSlots[step].equipped;
            item.available = item.equipped || (inventory && inventory->IsPurchased(id)) ||
                             saveData.IsPurchased(id.value) || item.unlock.unlockedAtStart;
            item.seen = saveData.seenInShop.contains(id.value);
            if (item.unlock.trackingStat)
                saveData.GetCounter(kTrackingCounterSet, item.unlock.trackingStat.value, item.trackingCount);
            item.taken = std::any_of(activeSlots.begin(), activeSlots.begin() + std::ptrdiff_t(step),
                                     [&](const sEquipSlotState& earlier) { return earlier.equipped == id; });
        }
}

std::int32_t LoadoutScreen::Selection(std::size_t step) const
{
    const UI::DuloScrollList* list = panels[step].list.Get();
    return list ? list->GetSelection(UI::ItemContainer::kAnySlot) : UI::kNoIndex;
}

const LoadoutScreen::LoadoutItem* LoadoutScreen::SelectedItem(std::size_t step) const
{
    const std::int32_t row = step < StepCount() ? Selection(step) : UI::kNoIndex;
    return row >= 0 && std::size_t(row) < items[step].size() ? &items[step][std::size_t(row)] : nullptr;
}

bool LoadoutScreen::HasUsable(std::size_t step) const
{
    return step < StepCount() && std::ranges::any_of(items[step], &LoadoutItem::IsUsable);
}

UI::ScrollList* LoadoutScreen::CurrentList()
{
    return currentStep < StepCount() ? &panels[currentStep].list : nullptr;
}
