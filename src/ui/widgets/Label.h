#pragma once

#include "ui/Widget.h"
#include "ui/WidgetInstance.h"
#include "util/LocString.h"

namespace UI
{

class LabelDefinition;

/// Draws a text in its box with its definition's style.
class DuloLabel final : public WidgetInstance
{
public:
    /// Magenta with no alpha: the style's colour is used.
    static constexpr Colour32 kNoOverride{255, 0, 255, 0};

    DuloLabel(const LabelDefinition& definition, Screen& screen);

    void Render(WidgetDrawContext& context) override;

    /// In screen units, laid out in the label's box.
    Vect2 GetTextExtent() const;
    /// Boxes of text: 0 for an empty text.
    std::int32_t GetPageCount() const;

    const LocString& GetText() const { return text; }
    void SetText(const LocString& value) { text = value; }
    /// `kNoOverride` returns to the style's colour.
    void SetTextColour(Colour32 value) { colourOverride = value; }
    Colour32 GetTextColour() const { return colourOverride; }
    std::int32_t GetPage() const { return page; }
    /// -1 shows every page.
    void SetPage(std::int32_t value) { page = value; }

private:
    const LabelDefinition& Definition() const;

    LocString text;
    Colour32 colourOverride = kNoOverride;
    std::int32_t page = -1;
};

/// A form's handle on a label.
class Label final : public TypedWidget<DuloLabel, WidgetType::Label>
{
public:
    /// The label's text colour, not its tint.
    void SetColour(const Colour32& colour) override;
    void SetText(const LocString& text) const;
    /// Empty when unbound.
    LocString GetText() const;
    Vect2 GetTextExtent() const;
};

} // namespace UI
