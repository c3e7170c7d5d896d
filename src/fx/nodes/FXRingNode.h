#pragma once

#include "fx/nodes/FXRenderNode.h"

namespace FX
{

/// A flat ring of quads, or a disc when it is as wide as its radius.
class FXRingNode final : public FXRenderNode
{
public:
    bool Load(FXLoadContext& context) override;
    int Render(FXRenderContext& context, float time) const override;

private:
    Vect3 rotation;
    float density = 0.0f; ///< Segments for each 10 units of outer radius.
    FloatCurve radius;
    FloatCurve halfWidth;
    bool mapsEachSegment = true; ///< Otherwise the texture lies once over the whole ring.
};

} // namespace FX
