#pragma once

#include "profile/content/CommentaryManager.h"
#include "screens/frontend/BrowserList.h"
#include "ui/Form.h"
#include "ui/Widget.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"

#include <cstdint>
#include <memory>
#include <vector>

class cUIHost;

/// The commentary browser: every commentary of the catalogue in a list, with the selected one's level, category,
/// pictures and description beside it, a page at a time.
class CommentaryGridScreen final : public UI::Form
{
public:
    static constexpr const char* kLayout = "CommentaryGrid.dulo";

    /// One row: the commentary, its category, and the row's icon and highlight.
    class CommentaryItem final : public UI::Item
    {
    public:
        CommentaryItem(CommentaryManager::sCommentary entry, CommentaryManager::sCategory category)
            : entry(std::move(entry)), category(std::move(category))
        {
        }

        void Bind();
        void Refresh() const;

        CommentaryManager::sCommentary entry;
        CommentaryManager::sCategory category;
        UI::Image icon;
        UI::Image selectedImg;
        bool selected = false;
    };

    explicit CommentaryGridScreen(cUIHost& host);
    ~CommentaryGridScreen() override;

    void OnActivated() override;
    void OnDeactivated() override;
    void Update(float dt) override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    std::int32_t user = -1;

    std::size_t GetRowCount() const { return rows.size(); }

private:
    void FillList();
    CommentaryItem* SelectedRow() const;
    void OnSelectionChanged(std::int32_t oldIndex, std::int32_t newIndex);
    void OnButtonFocusGained(UI::Button& button);
    void SetHighlight(bool on) const;
    void RefreshDetails() const;
    void ShowTextPage(std::int32_t page) const;
    void OnMore() const;
    void Close() const;

    std::vector<std::unique_ptr<CommentaryItem>> rows;
    BrowserList browser;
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
