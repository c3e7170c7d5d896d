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

CommentaryGridScreen::CommentaryGridScreen(cUIHost& host) : BrowserScreen(host.GetManager())
{
    LoadScreen(kLayout);
    BindBrowser(moreBtn, backBtn);
    BindWidget(moreBtn, "moreBtn");
    BindWidget(backBtn, "backBtn");
    BindWidget(singleImage, "singleImage");
    singleImage.BindChild(image, "image");
    BindWidget(bg, "bg");
    BindWidget(levelTitle, "levelTitle");
    BindWidget(title, "title");
    BindWidget(text, "text");
    BindWidget(pageInfo, "pageInfo");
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
        if (!AddRow(std::make_unique<CommentaryItem>(entry, *FindCategory(catalogue.GetCategories(), entry.category))))
            break;
    SelectFirstRow();
}

const CommentaryGridScreen::CommentaryItem* CommentaryGridScreen::SelectedItem() const
{
    return static_cast<const CommentaryItem*>(SelectedRow());
}

void CommentaryGridScreen::RefreshDetails() const
{
    if (const CommentaryItem* row = SelectedItem())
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
    if (SelectedItem())
        ShowNextDescriptionPage(text, pageInfo, moreBtn);
}

void CommentaryGridScreen::OnActivated()
{
    ResetBrowser();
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
