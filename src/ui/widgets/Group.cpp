#include "ui/widgets/Group.h"

#include "ui/WidgetDefinitions.h"
#include "ui/WidgetDrawing.h"

namespace UI
{

DuloGroup::DuloGroup(const GroupDefinition& definition, Screen& screen) : WidgetInstance(definition, screen)
{
    SetChildList(&children);
}

DuloGroup::~DuloGroup()
{
    // Emptied first, so that nothing finds a child half deleted.
    WidgetList doomed;
    doomed.swap(children);
}

AABB DuloGroup::GetBounds() const
{
    AABB bounds;
    for (const auto& child : children)
    {
        const AABB box = child->GetBounds();
        bounds.Extend(box.Translated(GetPosition()));
    }
    return bounds;
}

void DuloGroup::Render(WidgetDrawContext& context)
{
    const Colour32 kept = context.tint;
    context.tint = TintColour(context, GetColour());
    context.PushLocal(GetLocalMatrix());
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        if (children[i]->IsVisible())
            children[i]->Render(context);
    }
    context.Pop();
    context.tint = kept;
}

bool DuloGroup::HandleInput(const sInputRecord& record)
{
    for (std::size_t i = children.size(); i-- > 0;)
    {
        if (i < children.size() && DispatchWidgetInput(*children[i], record))
            return true;
    }
    return false;
}

void DuloGroup::ResetItems()
{
    for (std::size_t i = children.size(); i-- > 0;)
        children[i]->ResetItems();
}

void DuloGroup::AddChild(std::unique_ptr<WidgetInstance> child)
{
    child->SetParent(this);
    children.push_back(std::move(child));
}

std::unique_ptr<WidgetInstance> GroupDefinition::Instantiate(Screen& screen) const
{
    auto group = std::make_unique<DuloGroup>(*this, screen);
    for (const auto& child : children)
    {
        if (std::unique_ptr<WidgetInstance> instance = InstantiateTransformed(*child, screen))
            group->AddChild(std::move(instance));
    }
    return group;
}

} // namespace UI
