#include "fx/nodes/FXRootNode.h"

#include "fx/nodes/NodeFactory.h"

#include <algorithm>

namespace FX
{

bool FXRootNode::HasEndlessLifetime() const
{
    return FXNode::HasEndlessLifetime() || std::ranges::any_of(children, &FXNode::HasEndlessLifetime);
}

bool FXRootNode::Load(FXLoadContext& context)
{
    LoadChildList(children, context);
    return true;
}

int FXRootNode::Render(FXRenderContext& context, float time) const
{
    return DrawChildren(children, context, time);
}

bool FXRootNode::IsActive(const FXInstance& instance, float time) const
{
    return lifetimeMode == LifetimeMode::WhileChildrenLive ? IsAnyLive(children, instance, time)
                                                           : FXNode::IsActive(instance, time);
}

} // namespace FX
