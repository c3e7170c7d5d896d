#pragma once

#include "screens/frontend/BrowserList.h"
#include "ui/Form.h"
#include "ui/widgets/Button.h"

#include <cstdint>
#include <memory>
#include <vector>

/// A row of a browser: an item of its list, highlighted while selected in the focused list.
class BrowserRow : public UI::Item
{
public:
    /// Binds the row's own widgets inside its element.
    virtual void Bind() = 0;
    virtual void Refresh() const = 0;

    bool selected = false;
};

/// What the commentary and scrolls browsers share: rows made once, whose highlight follows the focus, the list's
/// auto-scroll, and a primary button (more, play) beside the back button, both of which the pad and the keyboard
/// reach as every browser does.
class BrowserScreen : public UI::Form
{
public:
    using UI::Form::Form;

    void Update(float dt) override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    std::size_t GetRowCount() const { return rows.size(); }

    std::int32_t user = -1;

protected:
    /// The details of the selected row, and the arrows of the list.
    virtual void RefreshDetails() const = 0;
    virtual void OnPrimary() = 0;

    /// Binds the list and hands the buttons their clicks; the highlight follows the list's selection and focus.
    void BindBrowser(UI::Button& primary, UI::Button& back);
    /// A new element of the list for the row; null, with the row dropped, when the list makes none.
    BrowserRow* AddRow(std::unique_ptr<BrowserRow> row);
    /// The first row, or none without rows.
    void SelectFirstRow();
    /// On each activation: Right leads to the primary button, nothing scrolls, the list has the focus.
    void ResetBrowser();
    BrowserRow* SelectedRow() const;
    void Close() const;

    std::vector<std::unique_ptr<BrowserRow>> rows;
    BrowserList browser;

private:
    void OnSelectionChanged(std::int32_t oldIndex, std::int32_t newIndex);
    void OnButtonFocusGained(UI::Button& button);
    void SetHighlight(bool on) const;

    UI::Button* primaryBtn = nullptr;
    UI::Button* backBtn = nullptr;
};
