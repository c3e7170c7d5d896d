#include "fx/nodes/FXTransformerNode.h"

#include "fx/FXRenderContext.h"

namespace FX
{

int FXTransformerNode::Render(FXRenderContext& context, float time) const
{
    if (!GetNodeTime(time))
        return 0;

    context.transformers.push_back(this);
    const int drawn = FXRootNode::Render(context, time);
    context.transformers.pop_back();
    return drawn;
}

} // namespace FX
