#include "screens/campaign/LoadoutScreen.h"
#include "screens/campaign/ShopLook.h"
#include "screens/frontend/ModalDialog.h"
#include "screens/frontend/UIHost.h"
#include "session/Game.h"
#include "sim/core/AttributesManager.h"
#include "sound/FenkSound.h"
#include "ui/ScreenManager.h"

#include <algorithm>

namespace
{

constexpr std::uint32_t kRightMouseButton = 3;

bool IsPointerEvent(const Input::sInputEvent& event)
{
    return event.kind >= Input::EventKind::PointerPress && event.kind <= Input::EventKind::Wheel;
}

} // namespace

void LoadoutScreen::EquipSelected()
{
    const LoadoutItem* item = SelectedItem(currentStep);
    if (!item || !item->IsUsable() || item->equipped)
        return;
    const cHashedString id = item->unlock.id;
    if (!IsCostumeStep(currentStep))
    {
        activeSlots[currentStep].equipped = id;
        return UpdateItems();
    }
    const Sim::sCostume* costume =
        Sim::cAttributesManager::Exists() ? Sim::cAttributesManager::Instance().FindCostumeByUnlock(id) : nullptr;
    BuildActiveSlots(costume);
    // The costume may hide slots before its own: the step stays on the costume's slot.
    const auto wearer = std::ranges::find(activeSlots, kCostumeType, &sEquipSlotState::equipType);
    currentStep = wearer != activeSlots.end() ? std::size_t(wearer - activeSlots.begin()) : 0;
    if (wearer != activeSlots.end())
        wearer->equipped = id;
    RefreshPanels();
    BuildItems();
    UpdateItems();
    FillLists();
}

void LoadoutScreen::ChangeStep(bool forward)
{
    if (forward && currentStep + 1 >= StepCount())
        return;
    if (!forward && currentStep == 0)
        return;
    currentStep = forward ? currentStep + 1 : currentStep - 1;
    EquipSelected();
    UpdateItems();
    RefreshPanels();
    FillRows();
}

void LoadoutScreen::OnNext(const Input::sInputEvent& event)
{
    const LoadoutItem* item = SelectedItem(currentStep);
    const bool usable = HasUsable(currentStep);
    if (usable && !(item && item->IsUsable()))
    {
        nextBtn.PlaySound("loadout_locked"_hash);
        return PopLocked();
    }
    nextBtn.PlaySound(usable ? "loadout_equip"_hash : "loadout_skip"_hash);
    if (StepCount() > 0 && currentStep + 1 < StepCount())
        return ChangeStep(true);
    if (FenkSound::Exists())
        FenkSound::Instance().StopKeyedEvent(kEquipmentLogKey);
    question.reset();
    question =
        std::make_unique<ModalDialog>(host, LocString::FromStringID("#loadout_confirm_done_title"),
                                      LocString::FromStringID("#loadout_confirm_done_text"), ModalDialog::kYesNo);
    question->SetCallback([this](std::int32_t result) { OnConfirmed(result); });
    question->SetController(std::int32_t(event.slot));
    GetManager().ActivateForm(question->GetScreenId());
}

void LoadoutScreen::PopLocked()
{
    SlotPanel& panel = panels[currentStep];
    pops.StartPop(panel.detailLocked);
    for (UI::Image& icon : panel.trackingIcons)
        pops.StartPop(icon);
}

void LoadoutScreen::OnConfirmed(std::int32_t result)
{
    if (result != 1)
        return;
    confirmed = true;
    if (game)
        game->ApplyLoadout(activeSlots);
    else if (levelParams)
        levelParams->loadout = activeSlots;
    GetManager().DeactivateForm(GetScreenId());
}

void LoadoutScreen::OnBack()
{
    if (currentStep > 0)
    {
        backBtn.PlaySound("loadout_back"_hash);
        return ChangeStep(false);
    }
    backBtn.PlaySound("buttonclick_back"_hash);
    confirmed = false;
    GetManager().DeactivateForm(GetScreenId());
}

void LoadoutScreen::OnDetails() const
{
    const LoadoutItem* item = SelectedItem(currentStep);
    if (FenkSound::Exists())
        FenkSound::Instance().PlayKeyedEvent(kEquipmentLogKey, item ? item->unlock.audio : std::string());
}

void LoadoutScreen::OnListSelectionChange(UI::ScrollList& list, std::int32_t newIndex)
{
    if (&list != CurrentList())
        return;
    if (newIndex != UI::kNoIndex)
        EquipSelected();
    FillRows();
    UpdateDetails();
    UpdateButtons();
}

void LoadoutScreen::OnListSelect(UI::ScrollList& list, std::int32_t index, const Input::sInputEvent& event)
{
    if (&list != CurrentList())
        return;
    if (IsPointerEvent(event) && event.key == kRightMouseButton)
    {
        if (detailsBtn.IsVisible())
        {
            detailsBtn.Get()->PlayClickSound(false);
            OnDetails();
        }
        return;
    }
    if (index >= 0 && std::size_t(index) < items[currentStep].size())
        OnNext(event);
}

void LoadoutScreen::OnButtonFocusGained(UI::Button& button)
{
    remembered = &button;
    RefillSelectedRow(false);
}

void LoadoutScreen::RefillSelectedRow(bool selected)
{
    const std::int32_t row = currentStep < StepCount() ? Selection(currentStep) : UI::kNoIndex;
    if (row < 0 || std::size_t(row) >= items[currentStep].size())
        return;
    if (EquipItem handles; handles.Attach(panels[currentStep].list, std::uint32_t(row)))
        handles.Fill(items[currentStep][std::size_t(row)], true, selected);
}
