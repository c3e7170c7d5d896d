#pragma once

#include "fx/nodes/FXNode.h"

namespace FX
{

/// Draws both trees of another effect as part of this one, and keeps that effect loaded.
class FXRefNode final : public FXNode
{
public:
    ~FXRefNode() override;

    bool Load(FXLoadContext& context) override;
    int Render(FXRenderContext& context, float time) const override;
    bool IsActive(const FXInstance& instance, float time) const override;

private:
    const FXObjectData* FindReferenced() const;

    cHashedString referenced; ///< None when it failed to load.
};

} // namespace FX
