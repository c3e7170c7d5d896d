#include "screens/frontend/LeaderboardsScreen.h"

#include "profile/online/Leaderboards.h"
#include "profile/online/OnlineStatsManager.h"
#include "screens/frontend/ModalDialog.h"
#include "screens/frontend/UIHost.h"
#include "ui/ScreenManager.h"
#include "ui/WidgetInstance.h"

#include <algorithm>

using OnlineStats::RequestType;
using OnlineStats::ResultCode;

namespace
{

constexpr cHashedString kBusyHeader{0xED8B551Bu};
constexpr cHashedString kBusyBody{0xC0AAF0EAu};
constexpr cHashedString kTotalFormat{0x4986F1ACu};
constexpr cHashedString kAroundUserEmpty{0xADEF1A05u};
constexpr cHashedString kFriendsEmpty{0xB218BF82u};
constexpr cHashedString kBoardUnreadable{0xE2CBD1C8u};
constexpr cHashedString kNoticeHeader{0xBCDC73A8u};
constexpr cHashedString kUnavailableBody{0xBD7FE806u};
/// The service failed in a way that asking again may mend.
constexpr auto kRetryable = static_cast<ResultCode>(3);
constexpr std::int32_t kPageRows = LeaderboardsScreen::kRows;
constexpr std::int32_t kBlockLead = 50; ///< A block asked for before a page starts this far ahead of it.

constexpr Colour32 kOwnEntryColour{255, 255, 0, 255};
constexpr Colour32 kEntryColour{255, 255, 255, 255};

bool IsType(std::uint32_t type, RequestType request)
{
    return type == std::uint32_t(request);
}

} // namespace

bool LeaderboardsScreen::LeaderboardItem::Bind(const UI::Widget& list, std::uint32_t index)
{
    bool bound = AttachToListEntry(list, index);
    bound = handle.BindChild(rank, "rank") && bound;
    bound = handle.BindChild(name, "name") && bound;
    bound = handle.BindChild(rating, "rating") && bound;
    return handle.BindChild(selectImg, "selectImg") && bound;
}

void LeaderboardsScreen::LeaderboardItem::Release()
{
    for (UI::Widget* child : std::initializer_list<UI::Widget*>{&rank, &name, &rating, &selectImg})
        child->Unbind();
    Detach();
}

void LeaderboardsScreen::LeaderboardItem::SetEntry(const sRankingEntry& entry)
{
    rank.SetText(LocString::FromUnsigned64(std::uint32_t(entry.globalRank)));
    name.SetText(LocString::FromText(entry.name.data()));
    rating.SetText(LocString::FromUnsigned64(std::uint32_t(entry.score)));
    for (UI::Label* label : {&rank, &name, &rating})
        label->SetColour(entry.ownEntry ? kOwnEntryColour : kEntryColour);
    selectImg.SetVisible(false);
    handle.SetVisible(true);
}

void LeaderboardsScreen::RequestRankings(std::int32_t start, std::int32_t highlight, std::uint32_t row)
{
    if (currentBoard >= boards.size())
        return;
    if (!OnlineStats::OnlineStatsManager::Exists())
        return void(noticeDue = true);
    host.ShowBusyDialog(
        LocString::LocStringByHash(kBusyHeader), LocString::LocStringByHash(kBusyBody),
        [this](std::int32_t) { OnBusyDialogClosed(); }, GetController());
    requestPending = true;
    highlightPosition = highlight;
    restoreRow = row;
    requesting = true;
    Leaderboards::RequestRankings({this, &OnRankingsAnswer}, std::uint32_t(user), boards[currentBoard].platformName,
                                  RequestType(rankingType), start);
    requesting = false;
}

void LeaderboardsScreen::OnRankingsAnswer(void* self, const OnlineStats::TaskResult& result)
{
    static_cast<LeaderboardsScreen*>(self)->OnRankingsReceived(
        static_cast<const OnlineStats::GetRankingsTaskResult&>(result));
}

void LeaderboardsScreen::OnRankingsReceived(const OnlineStats::GetRankingsTaskResult& result)
{
    block.clear();
    pageOffset = 0;
    blockFirstPosition = 0;
    requestPending = false;
    host.CloseModalDialog();
    errorTxt.SetVisible(false);
    if (result.code == ResultCode::Success)
        TakeBlock(result);
    else if (result.code == ResultCode::BoardNotFound)
        ShowError(kBoardUnreadable);
    else if (result.code == kRetryable)
    {
        retryDialog->SetController(GetController());
        GetManager().ActivateForm(retryDialog->GetScreenId());
    }
    else if (result.code == ResultCode::NotAvailable)
    {
        // An answer given while the request is handed over may come inside the manager's own walk.
        if (requesting)
            noticeDue = true;
        else
        {
            // Lets the closing busy dialog leave the active forms before the notice takes its place.
            GetManager().Update(0.0f);
            ShowUnavailableNotice();
        }
    }
    FillRows(restoreRow);
}

void LeaderboardsScreen::TakeBlock(const OnlineStats::GetRankingsTaskResult& result)
{
    if (result.rows && !result.rows->empty())
    {
        blockFirstPosition = result.rows->front().position;
        for (const OnlineStats::RankingEntry& row : *result.rows)
        {
            if (row.position == highlightPosition)
                pageOffset = std::uint32_t(block.size());
            block.push_back({row.name, row.globalRank, row.score, row.position, row.isLocalUser});
        }
    }
    total = std::uint32_t(std::max(result.total, 0));
    totalTxt.SetText(LocString::Format(LocString::LocStringByHash(kTotalFormat), total));
    if (!block.empty())
        return;
    if (IsType(rankingType, RequestType::AroundUser))
        ShowError(kAroundUserEmpty);
    else if (IsType(rankingType, RequestType::Friends))
        ShowError(kFriendsEmpty);
}

void LeaderboardsScreen::ShowError(cHashedString text) const
{
    errorTxt.SetText(LocString::LocStringByHash(text));
    errorTxt.SetVisible(true);
}

void LeaderboardsScreen::ShowUnavailableNotice()
{
    host.ShowOkDialogCallback(
        LocString::LocStringByHash(kNoticeHeader), LocString::LocStringByHash(kUnavailableBody),
        [this](std::int32_t) { Close(); }, GetController());
}

std::int32_t LeaderboardsScreen::SelectedRow() const
{
    const UI::DuloScrollList* list = scrollListLeaderboard.Get();
    return list ? list->GetSelection(UI::ItemContainer::kAnySlot) : 0;
}

void LeaderboardsScreen::FillRows(std::uint32_t row) const
{
    const std::int32_t selected = SelectedRow();
    std::uint32_t filled = 0;
    for (std::uint32_t i = 0; i < std::uint32_t(kPageRows); ++i)
    {
        LeaderboardItem item;
        item.Bind(scrollListLeaderboard, i);
        const bool hasEntry = pageOffset + i < block.size();
        if (hasEntry)
        {
            item.SetEntry(block[pageOffset + i]);
            item.selectImg.SetVisible(std::int32_t(i) == selected);
            ++filled;
        }
        item.handle.SetVisible(hasEntry);
        item.handle.SetEnabled(hasEntry);
        item.Release();
    }
    // Taken as unsigned numbers, so that with no row filled the row asked for stands.
    scrollListLeaderboard.SetSelectedIndex(std::int32_t(std::min(filled - 1, row)));
    viewGamerBtn.SetVisible(filled > 0);
}

void LeaderboardsScreen::PageBy(std::int32_t direction, std::uint32_t row)
{
    if (block.empty() || total <= std::uint32_t(kPageRows))
        return;
    const std::int32_t newOffset = std::int32_t(pageOffset) + kPageRows * direction;
    const std::int32_t target = blockFirstPosition + newOffset;
    if (IsType(rankingType, RequestType::Global))
        return PageGlobal(newOffset, target, row);
    if (IsType(rankingType, RequestType::AroundUser))
        return PageAroundUser(newOffset, target, row);
    // Friends never load another block.
    const std::int32_t offset = std::max(newOffset, 0);
    if (std::size_t(offset) >= block.size())
        return;
    pageOffset = std::uint32_t(offset);
    FillRows(row);
}

void LeaderboardsScreen::PageGlobal(std::int32_t newOffset, std::int32_t target, std::uint32_t row)
{
    if (newOffset < 0)
    {
        const std::int32_t firstRank = block.front().globalRank;
        if (firstRank <= 1)
            return;
        const std::int32_t previous = firstRank + newOffset - 1;
        if (previous < 0)
            return RequestRankings(0, 0, row);
        return RequestRankings(std::max(previous - kBlockLead, 0), target, row);
    }
    if (std::size_t(newOffset) < block.size())
    {
        pageOffset = std::uint32_t(newOffset);
        return FillRows(row);
    }
    if (target < std::int32_t(total))
        RequestRankings(target, target, row);
}

void LeaderboardsScreen::PageAroundUser(std::int32_t newOffset, std::int32_t target, std::uint32_t row)
{
    if (newOffset < 0)
    {
        if (block.front().globalRank > 1)
            return RequestRankings(target - kBlockLead, target, row);
        pageOffset = 0;
        return FillRows(0);
    }
    if (std::size_t(newOffset) < block.size())
    {
        pageOffset = std::uint32_t(newOffset);
        return FillRows(row);
    }
    const std::int32_t rankThere = block[pageOffset].globalRank - std::int32_t(pageOffset) + newOffset;
    if (rankThere < std::int32_t(total))
        RequestRankings(target - kBlockLead, target, row);
}

void LeaderboardsScreen::OnSelectionChanged(std::int32_t oldIndex, std::int32_t newIndex) const
{
    for (const auto& [index, shown] : {std::pair{oldIndex, false}, std::pair{newIndex, true}})
    {
        if (index < 0)
            continue;
        LeaderboardItem item;
        if (item.Bind(scrollListLeaderboard, std::uint32_t(index)))
            item.selectImg.SetVisible(shown);
        item.Release();
    }
}
