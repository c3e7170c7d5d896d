#include "screens/frontend/ScrollsScreen.h"

#include "profile/ProfileManager.h"
#include "screens/frontend/FrontEndMusic.h"
#include "screens/frontend/UIHost.h"
#include "sound/FenkSound.h"
#include "ui/ScreenManager.h"
#include "util/Log.h"

#include <algorithm>

namespace
{

void ShowPicture(const UI::Image& image, const std::string& name)
{
    if (UI::DuloImage* instance = image.Get())
        instance->SetImage(name.c_str());
}

void ReleasePicture(const UI::Image& image)
{
    if (UI::DuloImage* instance = image.Get())
        instance->ReleaseTextures();
}

} // namespace

void ShowLockedScroll(const UI::Image& image)
{
    if (UI::DuloImage* instance = image.Get())
    {
        instance->ReleaseTextures();
        instance->ShowImage(ScrollsScreen::kLockedPicture);
    }
}

void ScrollsScreen::ScrollItem::Bind()
{
    for (std::uint32_t n = 0; n < kScrollsPerRow; ++n)
        handle.BindChildIndexed(images[n], "image", n);
    handle.BindChild(selectedImg, "selectedImg");
}

void ScrollsScreen::ScrollItem::Refresh() const
{
    selectedImg.SetVisible(selected);
    for (std::uint32_t n = 0; n < kScrollsPerRow; ++n)
    {
        images[n].SetVisible(n < count);
        if (n >= count)
            ReleasePicture(images[n]);
        else if (entries[n].collected)
            ShowPicture(images[n], entries[n].scroll.image);
        else
            ShowLockedScroll(images[n]);
    }
}

bool ScrollsScreen::ScrollItem::AnyCollected() const
{
    return std::any_of(entries.begin(), entries.begin() + count, [](const sEntry& entry) { return entry.collected; });
}

ScrollsScreen::ScrollsScreen(cUIHost& host) : BrowserScreen(host.GetManager())
{
    LoadScreen(kLayout);
    BindBrowser(playBtn, backBtn);
    BindWidget(detailsList, "detailsList");
    BindWidget(playBtn, "playBtn");
    BindWidget(backBtn, "backBtn");
    BindWidget(levelTitle, "levelTitle");
    for (std::uint32_t n = 0; n < kScrollsPerRow; ++n)
        BindDetailRow(n);
    browser.list.onSelect = [this](UI::ScrollList&, std::int32_t, const Input::sInputEvent&) { OnRowActivated(); };
    browser.list.SetFocus();
    FillList();
}

ScrollsScreen::~ScrollsScreen() = default;

void ScrollsScreen::BindDetailRow(std::uint32_t index)
{
    sDetailRow& detail = details[index];
    if (!BindWidgetIndexed(detail.row, "details.details", index))
        return;
    detail.row.BindChild(detail.icon, "icon");
    detail.row.BindChild(detail.text, "text");
}

void ScrollsScreen::FillList()
{
    if (!UnlocksManager::Exists())
        return;
    std::vector<UnlocksManager::sUnlock> scrolls;
    UnlocksManager::Instance().CollectUnlocks(scrolls, "scrolls"_hash, cHashedString(), cHashedString());
    for (UnlocksManager::sUnlock& scroll : scrolls)
    {
        ScrollItem* row = FindOrAddRow(scroll.level);
        if (!row)
            break;
        // A row has room for three scrolls of its level.
        if (row->count == kScrollsPerRow)
        {
            LogInfo(LogChannel::Game, "[Scrolls] No room in its level's row for scroll 0x%08X", scroll.id.value);
            continue;
        }
        row->entries[row->count++].scroll = std::move(scroll);
    }
    SelectFirstRow();
}

ScrollsScreen::ScrollItem* ScrollsScreen::FindOrAddRow(cHashedString level)
{
    for (const auto& row : rows)
        if (auto& scrolls = static_cast<ScrollItem&>(*row); scrolls.entries[0].scroll.level == level)
            return &scrolls;
    return static_cast<ScrollItem*>(AddRow(std::make_unique<ScrollItem>()));
}

void ScrollsScreen::UpdateCollected() const
{
    ProfileSaveData saveData;
    if (ProfileManager::Exists())
        ProfileManager::Instance().GetSaveData(saveData);
    for (const auto& row : rows)
    {
        auto& scrolls = static_cast<ScrollItem&>(*row);
        for (std::uint32_t n = 0; n < scrolls.count; ++n)
            scrolls.entries[n].collected = saveData.IsUnlocked(scrolls.entries[n].scroll.id.value);
        scrolls.Refresh();
    }
}

const ScrollsScreen::ScrollItem* ScrollsScreen::SelectedItem() const
{
    return static_cast<const ScrollItem*>(SelectedRow());
}

void ScrollsScreen::RefreshDetails() const
{
    if (const ScrollItem* row = SelectedItem())
    {
        for (std::uint32_t n = 0; n < kScrollsPerRow; ++n)
            FillDetailRow(details[n], n < row->count ? &row->entries[n] : nullptr);
        if (!row->AnyCollected())
            levelTitle.SetText(LocString::FromStringID("#scroll_locked_name"));
        else
            levelTitle.SetText(row->entries[0].scroll.displayName);
    }
    browser.RefreshArrows();
}

void ScrollsScreen::FillDetailRow(const sDetailRow& detail, const sEntry* entry) const
{
    if (!entry)
    {
        ReleasePicture(detail.icon);
        // Nor the locked picture of a scroll that the last level shown had here.
        if (UI::DuloImage* icon = detail.icon.Get())
            icon->ShowImage(cHashedString());
        return detail.text.SetText(LocString());
    }
    if (entry->collected)
    {
        ShowPicture(detail.icon, entry->scroll.image);
        return detail.text.SetText(entry->scroll.displayDesc);
    }
    ShowLockedScroll(detail.icon);
    detail.text.SetText(LocString::FromStringID("#scroll_locked_text"));
}
