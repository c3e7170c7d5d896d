#pragma once

#include "fx/nodes/FXNode.h"

#include <vector>

namespace FX
{

/// A plain list of nodes. Its start and duration say only how long it is active.
class FXRootNode : public FXNode
{
public:
    bool HasEndlessLifetime() const override;
    bool Load(FXLoadContext& context) override;
    int Render(FXRenderContext& context, float time) const override;
    bool IsActive(const FXInstance& instance, float time) const override;

private:
    std::vector<std::unique_ptr<FXNode>> children;
};

} // namespace FX
