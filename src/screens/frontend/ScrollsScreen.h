#pragma once

#include "profile/UnlocksManager.h"
#include "screens/frontend/BrowserList.h"
#include "ui/Form.h"
#include "ui/Widget.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class cUIHost;

/// The browser of the narrative scrolls: a row of pictures for each level, the descriptions of the selected
/// level's scrolls, and the spoken narration of those collected.
class ScrollsScreen final : public UI::Form
{
public:
    static constexpr const char* kLayout = "Scrolls.dulo";
    static constexpr std::size_t kScrollsPerRow = 3;
    /// The key under which the layout's images hold the locked scroll's picture.
    static constexpr cHashedString kLockedPicture{0x016E860Au};

    struct sEntry
    {
        UnlocksManager::sUnlock scroll;
        bool collected = false;
    };

    /// One level's row: up to three scrolls and their pictures.
    class ScrollItem final : public UI::Item
    {
    public:
        void Bind();
        void Refresh() const;
        bool AnyCollected() const;

        std::array<sEntry, kScrollsPerRow> entries;
        std::uint32_t count = 0;
        std::array<UI::Image, kScrollsPerRow> images;
        UI::Image selectedImg;
        bool selected = false;
    };

    explicit ScrollsScreen(cUIHost& host);
    ~ScrollsScreen() override;

    void OnActivated() override;
    void OnDeactivated() override;
    void Update(float dt) override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    std::int32_t user = -1;

    std::size_t GetRowCount() const { return rows.size(); }
    const ScrollItem& GetRow(std::size_t index) const { return *rows[index]; }

private:
    struct sDetailRow
    {
        UI::Widget row;
        UI::Image icon;
        UI::Label text;
    };

    void BindDetailRow(std::uint32_t index);
    void FillList();
    ScrollItem* FindOrAddRow(cHashedString level);
    void UpdateCollected() const;
    ScrollItem* SelectedRow() const;
    void OnSelectionChanged(std::int32_t oldIndex, std::int32_t newIndex);
    void OnButtonFocusGained(UI::Button& button);
    void SetHighlight(bool on) const;
    void RefreshDetails() const;
    void FillDetailRow(const sDetailRow& detail, const sEntry* entry) const;
    void PlayNarration() const;
    void OnRowActivated() const;
    void Close() const;

    std::vector<std::unique_ptr<ScrollItem>> rows;
    BrowserList browser;
    UI::ScrollList detailsList;
    UI::Button playBtn;
    UI::Button backBtn;
    UI::Label levelTitle;
    std::array<sDetailRow, kScrollsPerRow> details;
};

/// Shows the image's locked picture: what it loaded itself goes, and the layout's locked picture shows.
void ShowLockedScroll(const UI::Image& image);
