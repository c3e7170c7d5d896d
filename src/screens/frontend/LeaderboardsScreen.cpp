#include "screens/frontend/LeaderboardsScreen.h"

#include "input/InputEvent.h"
#include "platform/window/Gamepads.h"
#include "profile/CampaignManager.h"
#include "profile/online/Leaderboards.h"
#include "profile/online/OnlineStatsManager.h"
#include "screens/frontend/ModalDialog.h"
#include "screens/frontend/UIHost.h"
#include "ui/ScreenManager.h"
#include "ui/WidgetInstance.h"
#include "util/StringUtil.h"

using Input::EventKind;
using Platform::PadKey;

namespace
{

constexpr cHashedString kOverallName{0xCF601975u};
constexpr cHashedString kPlusName{0x39870D37u};
constexpr std::array<cHashedString, 3> kRankingTypeNames{cHashedString(0xC98CA84Du), cHashedString(0x383225A1u),
                                                         cHashedString(0xA2906AB5u)};
constexpr cHashedString kRetryHeader{0x519BDA6Du};
constexpr cHashedString kRetryBody{0xD09175D3u};

LocString InMode(const LocString& name, std::uint32_t mode)
{
    return mode == 1 ? LocString::Format(LocString::LocStringByHash(kPlusName), name) : name;
}

} // namespace

LeaderboardsScreen::LeaderboardsScreen(cUIHost& host) : UI::Form(host.GetManager()), host(host)
{
    LoadScreen(kLayout);
    retryDialog = std::make_unique<ModalDialog>(host, LocString::LocStringByHash(kRetryHeader),
                                                LocString::LocStringByHash(kRetryBody), ModalDialog::kOkCancel);
    retryDialog->SetCallback([this](std::int32_t result) { OnRetryDialogClosed(result); });
    BindWidgets();
    AddRows();
    BuildBoardList(0);
}

LeaderboardsScreen::~LeaderboardsScreen()
{
    DetachRequests();
}

void LeaderboardsScreen::BindWidgets()
{
    using Input::sInputEvent;
    scrollListLeaderboard.onScroll = [this](UI::ScrollList&, std::int32_t previous, std::int32_t selected, std::int32_t,
                                            std::int32_t) { OnSelectionChanged(previous, selected); };
    backBtn.onClick = [this](UI::Button&, const sInputEvent&) { Close(); };
    nextBtn.onClick = [this](UI::Button&, const sInputEvent&) { OnNextClicked(); };
    prevBtn.onClick = [this](UI::Button&, const sInputEvent&) { OnPrevClicked(); };
    difficultyBtn.onClick = [this](UI::Button&, const sInputEvent&) { OnDifficultyClicked(); };
    changeBtn.onClick = [this](UI::Button&, const sInputEvent&) { OnChangeClicked(); };
    viewGamerBtn.onClick = [](UI::Button&, const sInputEvent&) {};
    pageBtn.onClick = [this](UI::Button&, const sInputEvent&) { OnPageClicked(); };
    BindWidget(scrollListLeaderboard, "scrollListLeaderboard");
    BindWidget(labelLeaderboardName, "labelLeaderboardName");
    BindWidget(labelRankingType, "labelRankingType");
    BindWidget(errorTxt, "errorTxt");
    BindWidget(totalTxt, "totalTxt");
    BindWidget(backBtn, "backBtn");
    BindWidget(nextBtn, "nextBtn");
    BindWidget(prevBtn, "prevBtn");
    BindWidget(difficultyBtn, "difficultyBtn");
    BindWidget(changeBtn, "changeBtn");
    BindWidget(viewGamerBtn, "viewGamerBtn");
    BindWidget(pageBtn, "pageBtn");
}

void LeaderboardsScreen::AddRows()
{
    UI::DuloScrollList* list = scrollListLeaderboard.Get();
    for (std::int32_t i = 0; list && i < kRows; ++i)
    {
        const std::int32_t index = list->AddItem();
        LeaderboardItem item;
        if (index >= 0 && item.Bind(scrollListLeaderboard, std::uint32_t(index)))
            item.handle.SetVisible(false);
        item.Release();
    }
}

void LeaderboardsScreen::BuildBoardList(std::uint32_t forMode)
{
    mode = forMode;
    boards.clear();
    boards.push_back(MakeBoard(InMode(LocString::LocStringByHash(kOverallName), mode), cHashedString()));
    if (!CampaignManager::Exists())
        return;
    const CampaignManager& campaigns = CampaignManager::Instance();
    for (const CampaignManager::sCampaign& campaign : campaigns.GetCampaigns())
        for (const CampaignManager::sLevelRewards& reference : campaign.levels)
        {
            const CampaignManager::sLevel* level = campaigns.FindLevel(reference.level);
            if (!level || Leaderboards::GetBoardName(level->id, mode)[0] == '\0')
                continue;
            boards.push_back(MakeBoard(InMode(level->name, mode), level->id));
        }
}

LeaderboardsScreen::sBoardEntry LeaderboardsScreen::MakeBoard(const LocString& name, cHashedString id) const
{
    const cHashedString definition = id ? id : Leaderboards::kOverallBoard;
    return {name, Leaderboards::GetBoardName(definition, mode), id};
}

void LeaderboardsScreen::MakeCurrent(cHashedString boardId)
{
    const auto found = std::ranges::find(boards, boardId, &sBoardEntry::id);
    currentBoard = found != boards.end() ? std::uint32_t(found - boards.begin()) : 0;
}

void LeaderboardsScreen::ShowBoardName() const
{
    if (currentBoard < boards.size())
        labelLeaderboardName.SetText(boards[currentBoard].name);
}

void LeaderboardsScreen::Prepare(std::int32_t forUser, std::uint32_t inMode, cHashedString boardId)
{
    user = forUser;
    BuildBoardList(inMode);
    MakeCurrent(boardId);
    pageOffset = 0;
    blockFirstPosition = 0;
    ShowBoardName();
}

void LeaderboardsScreen::OnActivated()
{
    blockFirstPosition = 0;
    pageOffset = 0;
    rankingType = std::uint32_t(OnlineStats::RequestType::Friends);
    labelRankingType.SetText(LocString::LocStringByHash(kRankingTypeNames[rankingType]));
    block.clear();
    FillRows(0);
    requestPending = false;
    // The rows hold the focus from the start, so that the d-pad and the arrows show their move at once.
    scrollListLeaderboard.SetFocus();
    RequestRankings(0, 0, 0);
}

void LeaderboardsScreen::OnDeactivated()
{
    DetachRequests();
    currentBoard = 0;
    user = -1;
}

// Only this screen's reads go: the results screen's queued upload still lands.
void LeaderboardsScreen::DetachRequests()
{
    requestPending = false;
    noticeDue = false;
    if (OnlineStats::OnlineStatsManager::Exists())
        OnlineStats::OnlineStatsManager::Instance().CancelTasksOf(this);
}

void LeaderboardsScreen::Close() const
{
    GetManager().DeactivateForm(GetScreenId());
}

// As every list screen does for the keyboard's cancel, which the screen's focus would not otherwise reach.
bool LeaderboardsScreen::CloseWithBackClick() const
{
    if (const UI::DuloButton* button = backBtn.Get())
        button->PlayClickSound(false);
    Close();
    return true;
}

void LeaderboardsScreen::SelectBoard(std::uint32_t index)
{
    currentBoard = index;
    blockFirstPosition = 0;
    pageOffset = 0;
    ShowBoardName();
}

void LeaderboardsScreen::NextBoard()
{
    if (currentBoard >= boards.size())
        return;
    SelectBoard((currentBoard + 1) % std::uint32_t(boards.size()));
    RequestRankings(0, 0, 0);
}

void LeaderboardsScreen::PreviousBoard()
{
    if (currentBoard >= boards.size())
        return;
    const auto count = std::uint32_t(boards.size());
    SelectBoard((count + currentBoard - 1) % count);
    RequestRankings(0, 0, 0);
}

void LeaderboardsScreen::OnNextClicked()
{
    if (!requestPending)
        PageBy(1, std::uint32_t(SelectedRow()));
}

void LeaderboardsScreen::OnPrevClicked()
{
    if (!requestPending)
        PageBy(-1, std::uint32_t(SelectedRow()));
}

// Also while a request is pending.
void LeaderboardsScreen::OnPageClicked()
{
    NextBoard();
}

void LeaderboardsScreen::OnDifficultyClicked()
{
    if (requestPending)
        return;
    const cHashedString id = currentBoard < boards.size() ? boards[currentBoard].id : cHashedString();
    BuildBoardList(mode == 0 ? 1 : 0);
    MakeCurrent(id);
    blockFirstPosition = 0;
    pageOffset = 0;
    ShowBoardName();
    RequestRankings(0, 0, 0);
}

// Friends, then around the user, then global, then friends again.
void LeaderboardsScreen::OnChangeClicked()
{
    if (requestPending)
        return;
    using OnlineStats::RequestType;
    rankingType = rankingType == std::uint32_t(RequestType::AroundUser) ? std::uint32_t(RequestType::Global)
                  : rankingType == std::uint32_t(RequestType::Friends)  ? std::uint32_t(RequestType::AroundUser)
                                                                        : std::uint32_t(RequestType::Friends);
    blockFirstPosition = 0;
    labelRankingType.SetText(LocString::LocStringByHash(kRankingTypeNames[rankingType]));
    RequestRankings(0, 0, 0);
}

bool LeaderboardsScreen::OnRawInput(const Input::sInputEvent& event)
{
    if (requestPending)
        return false;
    if (Input::IsCancelReleased(event))
        return CloseWithBackClick();
    if (event.kind != EventKind::PadPress && event.kind != EventKind::PadRepeat)
        return false;
    const bool hasList = scrollListLeaderboard.IsBound();
    switch (PadKey(event.key))
    {
    case PadKey::DpadUp:
    case PadKey::StickUp:
        return (!hasList || SelectedRow() == 0) && PagedBy(-1, kRows - 1);
    case PadKey::DpadDown:
    case PadKey::StickDown:
        return hasList && SelectedRow() + 1 >= kRows && PagedBy(1, 0);
    case PadKey::DpadRight:
    case PadKey::StickRight:
        NextBoard();
        return true;
    case PadKey::DpadLeft:
    case PadKey::StickLeft:
        PreviousBoard();
        return true;
    default:
        return false;
    }
}

bool LeaderboardsScreen::PagedBy(std::int32_t direction, std::uint32_t row)
{
    const auto before = std::pair{pageOffset, requestPending};
    PageBy(direction, row);
    return std::pair{pageOffset, requestPending} != before;
}

void LeaderboardsScreen::OnBusyDialogClosed()
{
    if (!requestPending)
        return;
    DetachRequests();
    Close();
}

void LeaderboardsScreen::OnRetryDialogClosed(std::int32_t result)
{
    GetManager().DeactivateForm(retryDialog->GetScreenId());
    if (result == 1)
        RequestRankings(0, 0, 0);
    else
        Close();
}

void LeaderboardsScreen::Update(float /*dt*/)
{
    if (std::exchange(noticeDue, false))
        ShowUnavailableNotice();
}
