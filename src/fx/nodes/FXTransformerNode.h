#pragma once

#include "fx/nodes/FXRootNode.h"
#include "util/Matrix4.h"

namespace FX
{

/// A list of nodes that it moves, and draws only while it is running itself.
class FXTransformerNode : public FXRootNode
{
public:
    int Render(FXRenderContext& context, float time) const override;

    /// What its children see, given what the transformers round it have made.
    virtual Matrix4 ComputeTransform(const FXInstance& instance, const Matrix4& outer, float time) const = 0;
};

} // namespace FX
