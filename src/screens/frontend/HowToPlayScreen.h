#pragma once

#include "ui/Form.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"
#include "util/AppMessageBus.h"

#include <array>
#include <cstdint>

class cUIHost;

/// The help pages: a list of their titles beside the selected page's picture, header and text. Each page has one
/// variant for pads and one for keyboard and mouse, and the screen follows whether a pad is plugged in.
class HowToPlayScreen final : public UI::Form
{
public:
    struct sHelpPage
    {
        std::uint32_t titleId;
        std::uint32_t headerId;
        std::uint32_t bodyId;
        const char* image; ///< Below textures/ui/.
    };

    static constexpr std::size_t kPageCount = 9;
    using PageTable = std::array<sHelpPage, kPageCount>;
    static const PageTable kPadPages;
    static const PageTable kKeyboardPages;

    explicit HowToPlayScreen(cUIHost& host);
    ~HowToPlayScreen() override;

    void OnActivated() override;
    void OnDeactivated() override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    /// The page shown now, of the table in use.
    const sHelpPage* GetShownPage() const { return shownPage; }

private:
    void FillList();
    void ShowPage(std::int32_t page);
    void SetRowHighlight(std::int32_t row, bool on) const;
    void OnSelectionChanged(std::int32_t oldRow, std::int32_t newRow);
    void OnListFocusGained();
    void OnBackFocusGained();
    void OnAppMessage(const sMessage& message);
    void StopListening();
    std::int32_t GetSelectedRow() const;
    std::int32_t GetLastRow() const;
    bool OnKeyboardInput(const Input::sInputEvent& event);
    bool OnPadInput(const Input::sInputEvent& event);
    void Close();

    cUIHost& host;
    UI::ScrollList scrollList;
    UI::Image helpImg;
    UI::Label headerTxt;
    UI::Label bodyTxt;
    UI::Button backBtn;
    AppMessageBus::ListenerId listenerId = 0;
    const sHelpPage* shownPage = nullptr;
};
