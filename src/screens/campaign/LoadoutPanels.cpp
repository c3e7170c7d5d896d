#include "input/InputThread.h"
#include "screens/campaign/ButtonCaption.h"
#include "screens/campaign/LoadoutScreen.h"
#include "screens/campaign/ShopLook.h"
#include "screens/frontend/UIHost.h"
#include "ui/widgets/Image.h"

namespace
{

constexpr sButtonCaption kCaptionConfirm{cHashedString{0xE6AF9979}, "loadout_done_pad"_hash};
constexpr sButtonCaption kCaptionEquip{cHashedString{0xB311286A}, "loadout_next_pad"_hash};
constexpr sButtonCaption kCaptionSkip{"loadout_skip"_hash, "loadout_skip_pad"_hash};
constexpr sButtonCaption kCaptionBack{"dialog_back"_hash, "loadout_back_pad"_hash};
constexpr sButtonCaption kCaptionDetails{"loadout_details"_hash, "loadout_details_pad"_hash};

} // namespace

bool LoadoutScreen::EquipItem::Attach(const UI::ScrollList& list, std::uint32_t index)
{
    if (!AttachToListEntry(list, index))
        return false;
    handle.BindChild(icon, "icon");
    handle.BindChild(lockedImg, "lockedImg");
    handle.BindChild(selectedImg, "selectedImg");
    handle.BindChild(newImg, "newImg");
    return true;
}

void LoadoutScreen::EquipItem::Fill(const LoadoutItem& item, bool current, bool selected)
{
    icon.SetImage(item.unlock.image);
    const bool locked = !item.IsUsable();
    icon.SetVisible(!locked);
    lockedImg.SetVisible(locked);
    selectedImg.SetVisible(current && selected);
    icon.SetColour(item.equipped ? ShopColours::kGold : current ? ShopColours::kWhite : ShopColours::kGrey);
    newImg.SetVisible(!locked && !item.seen);
}

void LoadoutScreen::FillLists()
{
    SetSoundsEnabled(false);
    for (std::size_t step = 0; step < StepCount(); ++step)
    {
        UI::DuloScrollList* list = panels[step].list.Get();
        if (!list)
            continue;
        list->Reset();
        const std::vector<LoadoutItem>& records = items[step];
        for (std::size_t row = 0; row < records.size(); ++row)
            list->AddItem();
        const auto equipped = std::find_if(records.rbegin(), records.rend(), [](const auto& r) { return r.equipped; });
        const auto available = std::ranges::find_if(records, &LoadoutItem::available);
        std::int32_t select = records.empty() ? UI::kNoIndex : 0;
        if (equipped != records.rend())
            select = std::int32_t(records.rend() - equipped) - 1;
        else if (available != records.end())
            select = std::int32_t(available - records.begin());
        panels[step].list.SetSelectedIndex(select);
    }
    SetSoundsEnabled(true);
}

void LoadoutScreen::FillRows()
{
    for (std::size_t step = 0; step < StepCount(); ++step)
        for (std::size_t row = 0; row < items[step].size(); ++row)
            if (EquipItem handles; handles.Attach(panels[step].list, std::uint32_t(row)))
                handles.Fill(items[step][row], step == currentStep, std::int32_t(row) == Selection(step));
}

void LoadoutScreen::RefreshPanels()
{
    UpdateButtons();
    for (std::size_t index = 0; index < kSteps; ++index)
        RefreshPanel(index);
}

void LoadoutScreen::RefreshPanel(std::size_t index)
{
    SlotPanel& panel = panels[index];
    if (index >= StepCount())
        return GreyPanel(panel);
    const bool current = index == currentStep;
    if (UI::DuloScrollList* list = panel.list.Get())
        list->SetHoverEnabled(current);
    if (current)
        panel.list.SetFocus();
    const Colour32 heading = current ? ShopColours::kGold : ShopColours::kGrey;
    const Colour32 body = current ? ShopColours::kWhite : ShopColours::kGrey;
    panel.title.SetColour(heading);
    panel.detailTitle.SetColour(heading);
    panel.detailText.SetColour(body);
    for (UI::Image* image : {&panel.detailIcon, &panel.detailPreview, &panel.detailLocked})
        image->SetColour(body);
    panel.title.SetText(activeSlots[index].displayName);
    panel.list.SetVisible(true);
}

void LoadoutScreen::GreyPanel(SlotPanel& panel) const
{
    for (UI::Image* image : {&panel.detailIcon, &panel.detailPreview, &panel.detailLocked})
    {
        image->SetVisible(false);
        image->SetColour(ShopColours::kDarkGrey);
    }
    for (UI::Image& icon : panel.trackingIcons)
        icon.SetVisible(false);
    for (UI::Label* label : {&panel.title, &panel.detailTitle, &panel.detailText})
        label->SetColour(ShopColours::kDarkGrey);
    panel.title.SetText(LocString::FromStringID("#loadout_unavailable_title"));
    panel.detailTitle.SetText(LocString::FromStringID("#loadout_unavailable_title"));
    panel.detailText.SetText(LocString::FromStringID("#loadout_unavailable_text"));
    panel.list.SetVisible(false);
}

void LoadoutScreen::UpdateDetails()
{
    for (std::size_t step = 0; step < StepCount(); ++step)
        if (const LoadoutItem* item = SelectedItem(step))
            ShowDetails(panels[step], *item, IsCostumeStep(step));
}

void LoadoutScreen::ShowDetails(SlotPanel& panel, const LoadoutItem& item, bool costume) const
{
    const UnlocksManager::sUnlock& unlock = item.unlock;
    const bool tracked = costume && !item.available && !unlock.trackingIcon.empty();
    for (std::size_t n = 0; n < panel.trackingIcons.size(); ++n)
    {
        panel.trackingIcons[n].SetVisible(tracked);
        if (tracked)
        {
            panel.trackingIcons[n].SetImage(unlock.trackingIcon);
            panel.trackingIcons[n].SetColour(n < item.trackingCount ? ShopColours::kWhite : ShopColours::kDarkGrey);
        }
    }
    panel.detailLocked.SetVisible(!item.available && !tracked);
    panel.detailPreview.SetVisible(item.available && costume);
    panel.detailIcon.SetVisible(item.available && !costume);
    if (!item.available)
    {
        panel.detailTitle.SetText(LocString::FromStringID("#loadout_locked_title"));
        const bool hasMore = !unlock.moreDetails.IsEmpty();
        panel.detailText.SetText(hasMore ? unlock.moreDetails : LocString::FromStringID("#loadout_locked_text"));
        return;
    }
    panel.detailTitle.SetText(unlock.displayName);
    panel.detailText.SetText(unlock.displayDesc);
    (costume ? panel.detailPreview : panel.detailIcon).SetImage(costume ? unlock.imagePreview : unlock.image);
}

void LoadoutScreen::UpdateButtons()
{
    const LoadoutItem* item = SelectedItem(currentStep);
    if (IsEnglish())
        detailsBtn.SetVisible(item && item->IsUsable() && !item->unlock.audio.empty());
    ShowButtonCaptions();
}

void LoadoutScreen::ShowButtonCaptions() const
{
    const bool keyboard = host.GetInput().IsKeyboardOnly();
    const sButtonCaption* next = HasUsable(currentStep) ? &kCaptionEquip : &kCaptionSkip;
    if (currentStep + 1 == StepCount())
        next = &kCaptionConfirm;
    nextBtn.SetText(next->For(keyboard));
    backBtn.SetText(kCaptionBack.For(keyboard));
    detailsBtn.SetText(kCaptionDetails.For(keyboard));
}
