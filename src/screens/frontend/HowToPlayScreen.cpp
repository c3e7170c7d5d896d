#include "screens/frontend/HowToPlayScreen.h"

#include "input/InputThread.h"
#include "input/KeyIds.h"
#include "platform/window/Gamepads.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "ui/ScreenManager.h"

using Input::EventKind;
using Platform::PadKey;

namespace
{

constexpr Colour32 kHighlightedRow{255, 255, 255, 255};
constexpr Colour32 kPlainRow{127, 127, 127, 255};

LocString TextOf(std::uint32_t id)
{
    return LocString::LocStringByHash(cHashedString(id));
}

bool IsPressOrRepeat(const Input::sInputEvent& event)
{
    return Input::IsPressEvent(event) || Input::IsRepeatEvent(event);
}

/// The d-pad, the left stick or the keyboard's up arrow.
bool IsUpKey(const Input::sInputEvent& event)
{
    if (Input::IsControllerEvent(event))
        return PadKey(event.key) == PadKey::DpadUp || PadKey(event.key) == PadKey::StickUp;
    return Input::IsKeyboardEvent(event) && Input::KeyId(event.key) == Input::KeyId::Up;
}

} // namespace

HowToPlayScreen::HowToPlayScreen(cUIHost& host) : UI::Form(host.GetManager()), host(host)
{
    LoadScreen("HowToPlayScreen.dulo");
    BindWidget(scrollList, "scrollList");
    BindWidget(helpImg, "helpImg");
    BindWidget(headerTxt, "headerTxt");
    BindWidget(bodyTxt, "bodyTxt");
    BindWidget(backBtn, "backBtn");
    scrollList.onScroll = [this](UI::ScrollList&, std::int32_t oldRow, std::int32_t newRow, std::int32_t,
                                 std::int32_t) { OnSelectionChanged(oldRow, newRow); };
    scrollList.onFocusGained = [this](std::uint32_t) { OnListFocusGained(); };
    backBtn.onFocusGained = [this](std::uint32_t) { OnBackFocusGained(); };
    backBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { Close(); };
}

HowToPlayScreen::~HowToPlayScreen()
{
    StopListening();
}

void HowToPlayScreen::OnActivated()
{
    FillList();
    StopListening();
    listenerId =
        cAppFlow::Instance().GetMessageBus().AddListener([this](const sMessage& message) { OnAppMessage(message); });
}

void HowToPlayScreen::OnDeactivated()
{
    StopListening();
}

void HowToPlayScreen::StopListening()
{
    if (listenerId != 0)
        cAppFlow::Instance().GetMessageBus().RemoveListener(std::exchange(listenerId, 0));
}

void HowToPlayScreen::FillList()
{
    UI::DuloScrollList* list = scrollList.Get();
    if (!list)
        return;
    list->Reset();
    for (const sHelpPage& page : kPadPages)
    {
        UI::Item row;
        if (!row.AttachToListEntry(scrollList, std::uint32_t(list->AddItem())))
            continue;
        UI::Label itemTxt;
        row.handle.BindChild(itemTxt, "itemTxt");
        itemTxt.SetText(TextOf(page.titleId));
    }
    scrollList.SetSelectedIndex(0);
    scrollList.SetFocus();
}

void HowToPlayScreen::ShowPage(std::int32_t page)
{
    if (page < 0 || page >= std::int32_t(kPageCount))
        return;
    const PageTable& pages = host.GetInput().IsKeyboardOnly() ? kKeyboardPages : kPadPages;
    shownPage = &pages[std::size_t(page)];
    headerTxt.SetText(TextOf(shownPage->headerId));
    bodyTxt.SetText(TextOf(shownPage->bodyId));
    if (UI::DuloImage* image = helpImg.Get())
        image->SetImage(shownPage->image);
}

void HowToPlayScreen::SetRowHighlight(std::int32_t row, bool on) const
{
    UI::Item item;
    if (row < 0 || !item.AttachToListEntry(scrollList, std::uint32_t(row)))
        return;
    UI::Label itemTxt;
    item.handle.BindChild(itemTxt, "itemTxt");
    itemTxt.SetColour(on ? kHighlightedRow : kPlainRow);
    UI::Image selectImg;
    item.handle.BindChild(selectImg, "selectImg");
    selectImg.SetVisible(on);
}

void HowToPlayScreen::OnSelectionChanged(std::int32_t oldRow, std::int32_t newRow)
{
    SetRowHighlight(oldRow, false);
    SetRowHighlight(newRow, true);
    ShowPage(newRow);
}

void HowToPlayScreen::OnListFocusGained()
{
    SetRowHighlight(GetSelectedRow(), true);
}

void HowToPlayScreen::OnBackFocusGained()
{
    SetRowHighlight(GetSelectedRow(), false);
}

void HowToPlayScreen::OnAppMessage(const sMessage& message)
{
    if (message.type == MessageType::ControllersChanged)
        ShowPage(GetSelectedRow());
}

std::int32_t HowToPlayScreen::GetSelectedRow() const
{
    const UI::DuloScrollList* list = scrollList.Get();
    return list ? list->GetSelection(UI::ItemContainer::kAnySlot) : UI::kNoIndex;
}

std::int32_t HowToPlayScreen::GetLastRow() const
{
    return std::int32_t(scrollList.GetItemCount()) - 1;
}

bool HowToPlayScreen::OnRawInput(const Input::sInputEvent& event)
{
    if (IsUpKey(event) && IsPressOrRepeat(event) && backBtn.HasFocus())
    {
        GetManager().GetSounds().Play("navigate"_hash);
        scrollList.SetSelectedIndex(GetLastRow());
        scrollList.SetFocus();
        return true;
    }
    if (Input::IsKeyboardEvent(event))
        return OnKeyboardInput(event);
    return OnPadInput(event);
}

bool HowToPlayScreen::OnKeyboardInput(const Input::sInputEvent& event)
{
    if (Input::IsCancelReleased(event))
    {
        if (const UI::DuloButton* button = backBtn.Get())
            button->PlayClickSound(false);
        Close();
        return true;
    }
    if (Input::IsNavigateDown(event) && IsPressOrRepeat(event) && !backBtn.HasFocus() &&
        GetSelectedRow() == GetLastRow())
    {
        GetManager().GetSounds().Play("navigate"_hash);
        backBtn.SetFocus();
        return true;
    }
    return false;
}

bool HowToPlayScreen::OnPadInput(const Input::sInputEvent& event)
{
    if (event.kind != EventKind::PadPress || !backBtn.HasFocus())
        return false;
    if (PadKey(event.key) == PadKey::A)
        return true;
    if (PadKey(event.key) == PadKey::B)
        GetScreen()->SetFocus(nullptr);
    return false;
}

void HowToPlayScreen::Close()
{
    GetManager().DeactivateForm(GetScreenId());
}
