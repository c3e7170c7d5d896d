#include "ui/widgets/Label.h"

#include "ui/WidgetDefinitions.h"
#include "ui/WidgetDrawing.h"

#include <cmath>

namespace UI
{

DuloLabel::DuloLabel(const LabelDefinition& definition, Screen& screen)
    : WidgetInstance(definition, screen), text(definition.text)
{
}

const LabelDefinition& DuloLabel::Definition() const
{
    return static_cast<const LabelDefinition&>(GetDefinition());
}

void DuloLabel::Render(WidgetDrawContext& context)
{
    const TextStyle& style = Definition().textStyle;
    TextParams params = MakeTextParams(style, GetSize());
    params.layout.colour = TintColour(context, colourOverride != kNoOverride ? colourOverride : style.colour);
    params.layout.page = page;
    params.layout.glyphSource = context.labelGlyphSource;
    params.transform = context.WorldOf(*this);
    DrawText(text.c_str(), params);
}

Vect2 DuloLabel::GetTextExtent() const
{
    return MeasureTextExtent(text.c_str(), MakeTextParams(Definition().textStyle, GetSize()));
}

std::int32_t DuloLabel::GetPageCount() const
{
    if (text.IsEmpty() || *text.c_str() == L'\0')
        return 0;
    const float boxHeight = GetSize().y;
    if (!(boxHeight > 0.0f))
        return 1;
    return static_cast<std::int32_t>(std::ceil(GetTextExtent().y / boxHeight));
}

std::unique_ptr<WidgetInstance> LabelDefinition::Instantiate(Screen& screen) const
{
    return std::make_unique<DuloLabel>(*this, screen);
}

void Label::SetColour(const Colour32& colour)
{
    if (DuloLabel* label = Get())
        label->SetTextColour(colour);
}

void Label::SetText(const LocString& text) const
{
    if (DuloLabel* label = Get())
        label->SetText(text);
}

LocString Label::GetText() const
{
    const DuloLabel* label = Get();
    return label ? label->GetText() : LocString();
}

Vect2 Label::GetTextExtent() const
{
    const DuloLabel* label = Get();
    return label ? label->GetTextExtent() : Vect2{};
}

} // namespace UI
