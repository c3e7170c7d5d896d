#pragma once

#include "fx/nodes/FXRenderNode.h"

namespace FX
{

/// One quad.
class FXBillboardNode final : public FXRenderNode
{
public:
    /// Any higher value is `NodePlane` too.
    enum class Facing : std::uint32_t
    {
        None,
        AboutX,
        AboutY,
        AboutZ, ///< Turns with the node but is not scaled; the picture's top lies along the node's x axis.
        NodePlane,
    };

    bool Load(FXLoadContext& context) override;
    int Render(FXRenderContext& context, float time) const override;

private:
    SpriteQuad BuildQuad(float fraction, const Matrix4& world, const sLook& look) const;

    FloatProperty width;
    FloatProperty height;
    Facing facing = Facing::None;
};

} // namespace FX
