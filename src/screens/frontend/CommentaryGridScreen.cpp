#include "screens/frontend/CommentaryGridScreen.h"

#include "screens/frontend/CommentaryPages.h"
#include "screens/frontend/FrontEndMusic.h"
#include "screens/frontend/UIHost.h"
#include "sound/FenkSound.h"
#include "ui/ScreenManager.h"

namespace
{

constexpr const char* kBrowserMusic = "tovak/MUSIC/Scroll";

/// An entry of an unknown category shows under the first.
const CommentaryManager::sCategory& CategoryOf(const CommentaryManager& catalogue, cHashedString id)
{
    const CommentaryManager::sCategory* category = catalogue.FindCategory(id);
    return category ? *category : catalogue.GetCategories().front();
}

} // namespace

void CommentaryGridScreen::CommentaryItem::Bind()
{
    handle.BindChild(icon, "icon");
    handle.BindChild(selectedImg, "selectedImg");
}

void CommentaryGridScreen::CommentaryItem::Refresh() const
{
    icon.SetImage(category.icon.name);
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
        if (!AddRow(std::make_unique<CommentaryItem>(entry, CategoryOf(catalogue, entry.category))))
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
        image.SetImage(row->entry.images[Image::kImage].name);
        singleImage.SetVisible(!row->entry.images[Image::kImage].name.empty());
        bg.SetImage(row->entry.images[Image::kBackground].name);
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
