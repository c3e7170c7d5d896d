#include "screens/frontend/BrowserScreen.h"

#include "ui/ScreenManager.h"

void BrowserScreen::Update(float /*dt*/)
{
    browser.Update();
}

bool BrowserScreen::OnRawInput(const Input::sInputEvent& event)
{
    const sBrowserKeys keys{*primaryBtn, *backBtn, [this] { OnPrimary(); }, [this] { Close(); }};
    return HandleBrowserInput(browser, keys, event);
}

void BrowserScreen::BindBrowser(UI::Button& primary, UI::Button& back)
{
    browser.Bind(*this);
    primaryBtn = &primary;
    backBtn = &back;
    browser.list.onScroll = [this](UI::ScrollList&, std::int32_t previous, std::int32_t selected, std::int32_t,
                                   std::int32_t) { OnSelectionChanged(previous, selected); };
    browser.list.onFocusGained = [this](std::uint32_t) { SetHighlight(true); };
    primary.onClick = [this](UI::Button&, const Input::sInputEvent&) { OnPrimary(); };
    back.onClick = [this](UI::Button&, const Input::sInputEvent&) { Close(); };
    for (UI::Button* button : {&primary, &back})
        button->onFocusGained = [this, button](std::uint32_t) { OnButtonFocusGained(*button); };
}

BrowserRow* BrowserScreen::AddRow(std::unique_ptr<BrowserRow> row)
{
    const UI::DuloScrollList* list = browser.list.Get();
    const std::int32_t index = list ? browser.list.Get()->AddItem() : -1;
    if (index < 0 || !row->AttachToListEntry(browser.list, std::uint32_t(index)))
        return nullptr;
    row->Bind();
    return rows.emplace_back(std::move(row)).get();
}

void BrowserScreen::SelectFirstRow()
{
    browser.list.SetSelectedIndex(rows.empty() ? UI::kNoIndex : 0);
}

void BrowserScreen::ResetBrowser()
{
    browser.returnButton = primaryBtn;
    browser.ResetAutoScroll();
    browser.list.SetFocus();
}

BrowserRow* BrowserScreen::SelectedRow() const
{
    const std::int32_t selection = browser.Selection();
    return selection >= 0 && std::size_t(selection) < rows.size() ? rows[std::size_t(selection)].get() : nullptr;
}

void BrowserScreen::Close() const
{
    GetManager().DeactivateForm(GetScreenId());
}

void BrowserScreen::OnSelectionChanged(std::int32_t oldIndex, std::int32_t newIndex)
{
    for (const auto& [index, on] : {std::pair{oldIndex, false}, std::pair{newIndex, true}})
        if (index >= 0 && std::size_t(index) < rows.size())
        {
            rows[std::size_t(index)]->selected = on;
            rows[std::size_t(index)]->Refresh();
        }
    RefreshDetails();
}

/// The button becomes the one that Right returns to, and the row loses its highlight.
void BrowserScreen::OnButtonFocusGained(UI::Button& button)
{
    browser.returnButton = &button;
    SetHighlight(false);
}

void BrowserScreen::SetHighlight(bool on) const
{
    if (BrowserRow* row = SelectedRow())
    {
        row->selected = on;
        row->Refresh();
    }
}
