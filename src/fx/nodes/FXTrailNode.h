#pragma once

#include "fx/nodes/FXRenderNode.h"

#include <boost/container/small_vector.hpp>

namespace FX
{

/// A ribbon through the places where the node has been. It goes on when its instance is stopped.
class FXTrailNode final : public FXRenderNode
{
public:
    bool Load(FXLoadContext& context) override;
    int Render(FXRenderContext& context, float time) const override;

private:
    using Points = boost::container::small_vector<Vect3, 64>;

    /// From the head back.
    Points CollectPoints(const FXRenderContext& context, float time) const;

    float length = 0.0f;
    FloatCurve widthOverLife;
    ColourKeys colourAlong; ///< 0 at the head.
    FloatCurve widthAlong;
};

} // namespace FX
