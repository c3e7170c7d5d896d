#pragma once

#include "profile/UnlocksManager.h"
#include "screens/frontend/BrowserScreen.h"
#include "ui/Widget.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"

#include <array>
#include <cstdint>

class cUIHost;

/// The browser of the narrative scrolls: a row of pictures for each level, the descriptions of the selected
/// level's scrolls, and the spoken narration of those collected.
class ScrollsScreen final : public BrowserScreen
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
    class ScrollItem final : public BrowserRow
    {
    public:
        void Bind() override;
        void Refresh() const override;
        bool AnyCollected() const;

        std::array<sEntry, kScrollsPerRow> entries;
        std::uint32_t count = 0;
        std::array<UI::Image, kScrollsPerRow> images;
        UI::Image selectedImg;
    };

    explicit ScrollsScreen(cUIHost& host);
    ~ScrollsScreen() override;

    void OnActivated() override;
    void OnDeactivated() override;

    const ScrollItem& GetRow(std::size_t index) const { return static_cast<const ScrollItem&>(*rows[index]); }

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
    const ScrollItem* SelectedItem() const;
    void RefreshDetails() const override;
    void FillDetailRow(const sDetailRow& detail, const sEntry* entry) const;
    void OnPrimary() override { PlayNarration(); }
    void PlayNarration() const;
    void OnRowActivated() const;

    UI::ScrollList detailsList;
    UI::Button playBtn;
    UI::Button backBtn;
    UI::Label levelTitle;
    std::array<sDetailRow, kScrollsPerRow> details;
};

/// Shows the image's locked picture: what it loaded itself goes, and the layout's locked picture shows.
void ShowLockedScroll(const UI::Image& image);
