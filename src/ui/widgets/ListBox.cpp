#include "ui/widgets/ListBox.h"

#include "ui/WidgetDefinitions.h"
#include "ui/WidgetDrawing.h"

#include <ranges>

namespace UI
{

std::unique_ptr<WidgetInstance> ListBoxDefinition::Instantiate(Screen& screen) const
{
    return std::make_unique<DuloListBox>(*this, screen);
}

DuloListBox::DuloListBox(const ListBoxDefinition& definition, Screen& screen) : WidgetInstance(definition, screen)
{
    SetChildList(&children);
}

// Children first, while the list box can still be asked for them.
DuloListBox::~DuloListBox()
{
    while (!children.empty())
        children.pop_back();
}

void DuloListBox::Render(WidgetDrawContext& context)
{
    context.PushLocal(GetLocalMatrix());
    for (const auto& child : children)
        if (child->IsVisible())
            child->Render(context);
    context.Pop();
}

bool DuloListBox::HandleInput(const sInputRecord& record)
{
    for (const auto& child : std::views::reverse(children))
        if (DispatchWidgetInput(*child, record))
            return true;
    return false;
}

} // namespace UI
