#include "screens/frontend/CommentaryGridScreen.h"

#include "screens/frontend/CommentaryPages.h"
#include "screens/frontend/FrontEndMusic.h"
#include "screens/frontend/UIHost.h"
#include "sound/FenkSound.h"
#include "ui/ScreenManager.h"

#include <algorithm>

namespace
{

constexpr const char* kBrowserMusic = "tovak/MUSIC/Scroll";

const CommentaryManager::sCategory* FindCategory(const std::vector<CommentaryManager::sCategory>& categories,
                                                 cHashedString id)
{
    const auto found = std::ranges::find(categories, id, &CommentaryManager::sCategory::id);
    return found != categories.end() ? &*found : &categories.front();
}

void ShowPicture(const UI::Image& image, const std::string& name)
{
    if (UI::DuloImage* instance = image.Get())
        instance->SetImage(name.c_str());
}

} // namespace

void CommentaryGridScreen::CommentaryItem::Bind()
{
    handle.BindChild(icon, "icon");
    handle.BindChild(selectedImg, "selectedImg");
}

void CommentaryGridScreen::CommentaryItem::Refresh() const
{
    ShowPicture(icon, category.icon.name);
    selectedImg.SetVisible(selected);
}

CommentaryGridScreen::CommentaryGridScreen(cUIHost& host) : UI::Form(host.GetManager())
{
    LoadScreen(kLayout);
    browser.Bind(*this);
    BindWidget(moreBtn, "moreBtn");
    BindWidget(backBtn, "backBtn");
    BindWidget(singleImage, "singleImage");
    singleImage.BindChild(image, "image");
    BindWidget(bg, "bg");
    BindWidget(levelTitle, "levelTitle");
    BindWidget(title, "title");
    BindWidget(text, "text");
    BindWidget(pageInfo, "pageInfo");
    browser.list.onScroll = [this](UI::ScrollList&, std::int32_t previous, std::int32_t selected, std::int32_t,
                                   std::int32_t) { OnSelectionChanged(previous, selected); };
    browser.list.onFocusGained = [this](std::uint32_t) { SetHighlight(true); };
    moreBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { OnMore(); };
    backBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { Close(); };
    for (UI::Button* button : {&moreBtn, &backBtn})
        button->onFocusGained = [this, button](std::uint32_t) { OnButtonFocusGained(*button); };
    browser.list.SetFocus();
    FillList();
}

CommentaryGridScreen::~CommentaryGridScreen() = default;

void CommentaryGridScreen::FillList()
{
    if (!CommentaryManager::Exists())
        return;
    const CommentaryManager& catalogue = CommentaryManager::Instance();
    if (catalogue.GetCategories().empty())
        return;
    for (const CommentaryManager::sCommentary& entry : catalogue.GetCommentariesInOrder())
    {
        auto row = std::make_unique<CommentaryItem>(entry, *FindCategory(catalogue.GetCategories(), entry.category));
        const UI::DuloScrollList* list = browser.list.Get();
        const std::int32_t index = list ? browser.list.Get()->AddItem() : -1;
        if (index < 0 || !row->AttachToListEntry(browser.list, std::uint32_t(index)))
            break;
        row->Bind();
        rows.push_back(std::move(row));
    }
    browser.list.SetSelectedIndex(rows.empty() ? UI::kNoIndex : 0);
}

CommentaryGridScreen::CommentaryItem* CommentaryGridScreen::SelectedRow() const
{
    const std::int32_t selection = browser.Selection();
    return selection >= 0 && std::size_t(selection) < rows.size() ? rows[std::size_t(selection)].get() : nullptr;
}

void CommentaryGridScreen::OnSelectionChanged(std::int32_t oldIndex, std::int32_t newIndex)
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
void CommentaryGridScreen::OnButtonFocusGained(UI::Button& button)
{
    browser.returnButton = &button;
    SetHighlight(false);
}

void CommentaryGridScreen::SetHighlight(bool on) const
{
    if (CommentaryItem* row = SelectedRow())
    {
        row->selected = on;
        row->Refresh();
    }
}

void CommentaryGridScreen::RefreshDetails() const
{
    if (const CommentaryItem* row = SelectedRow())
    {
        using Image = CommentaryManager::sCommentary::Image;
        levelTitle.SetText(row->entry.levelName);
        title.SetText(row->category.title);
        text.SetText(row->entry.description);
        ShowPicture(image, row->entry.images[Image::kImage].name);
        singleImage.SetVisible(!row->entry.images[Image::kImage].name.empty());
        ShowPicture(bg, row->entry.images[Image::kBackground].name);
        ShowTextPage(0);
    }
    browser.RefreshArrows();
}

void CommentaryGridScreen::ShowTextPage(std::int32_t page) const
{
    ShowDescriptionPage(text, pageInfo, moreBtn, page);
}

void CommentaryGridScreen::OnMore() const
{
    if (SelectedRow())
        ShowNextDescriptionPage(text, pageInfo, moreBtn);
}

void CommentaryGridScreen::Close() const
{
    GetManager().DeactivateForm(GetScreenId());
}

void CommentaryGridScreen::OnActivated()
{
    browser.returnButton = &moreBtn;
    browser.ResetAutoScroll();
    browser.list.SetFocus();
    for (const auto& row : rows)
        row->Refresh();
    RefreshDetails();
    if (FenkSound::Exists())
        FenkSound::Instance().PlayKeyedEvent(kFrontEndMusicKey, kBrowserMusic);
}

void CommentaryGridScreen::OnDeactivated()
{
    if (FenkSound::Exists())
        FenkSound::Instance().StopKeyedEvent(kFrontEndMusicKey);
}

void CommentaryGridScreen::Update(float /*dt*/)
{
    browser.Update();
}

bool CommentaryGridScreen::OnRawInput(const Input::sInputEvent& event)
{
    const sBrowserKeys keys{moreBtn, backBtn, [this] { OnMore(); }, [this] { Close(); }};
    return HandleBrowserInput(browser, keys, event);
}
