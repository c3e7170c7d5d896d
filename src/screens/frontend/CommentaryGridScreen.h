#pragma once

#include "profile/content/CommentaryManager.h"
#include "screens/frontend/BrowserScreen.h"
#include "ui/Widget.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"

class cUIHost;

/// The commentary browser: every commentary of the catalogue in a list, with the selected one's level, category,
/// pictures and description beside it, a page at a time.
class CommentaryGridScreen final : public BrowserScreen
{
public:
    static constexpr const char* kLayout = "CommentaryGrid.dulo";

    /// One row: the commentary, its category, and the row's icon and highlight.
    class CommentaryItem final : public BrowserRow
    {
    public:
        CommentaryItem(CommentaryManager::sCommentary entry, CommentaryManager::sCategory category)
            : entry(std::move(entry)), category(std::move(category))
        {
        }

        void Bind() override;
        void Refresh() const override;

        CommentaryManager::sCommentary entry;
        CommentaryManager::sCategory category;
        UI::Image icon;
        UI::Image selectedImg;
    };

    explicit CommentaryGridScreen(cUIHost& host);
    ~CommentaryGridScreen() override;

    void OnActivated() override;
    void OnDeactivated() override;

private:
    void FillList();
    const CommentaryItem* SelectedItem() const;
    void RefreshDetails() const override;
    void OnPrimary() override { OnMore(); }
    void ShowTextPage(std::int32_t page) const;
    void OnMore() const;

    UI::Button moreBtn;
    UI::Button backBtn;
    UI::Widget singleImage;
    UI::Image image;
    UI::Image bg;
    UI::Label levelTitle;
    UI::Label title;
    UI::Label text;
    UI::Label pageInfo;
};
