#pragma once

#include "fx/nodes/FXRenderNode.h"

namespace Animation
{
class cAnimation;
}

namespace FX
{

/// Plays an animation of a canim, whose symbols may lie in further canims.
class FXAnimNode final : public FXRenderNode
{
public:
    bool Load(FXLoadContext& context) override;
    int Render(FXRenderContext& context, float time) const override;

private:
    bool LoadCanim(std::string_view name);

    FloatCurve scaleX;
    FloatCurve scaleY;
    cHashedString canimId;
    cHashedString animationName;
    cCanimSet canims;
};

} // namespace FX
