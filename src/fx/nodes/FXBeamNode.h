#pragma once

#include "fx/nodes/BeamShapes.h"
#include "fx/nodes/FXRenderNode.h"

namespace FX
{

/// A ribbon from the node through the instance's points.
class FXBeamNode final : public FXRenderNode
{
public:
    /// Any other value is straight.
    enum class Shape : std::uint32_t
    {
        Straight,
        Curve,
        Staircase,
    };

    bool Load(FXLoadContext& context) override;
    int Render(FXRenderContext& context, float time) const override;

private:
    void BuildPoints(const FXRenderContext& context, float time) const;
    void ApplyWindow(float time, float fraction) const;
    /// From the middle line to the right edge, for a half width of 1; zero where the beam has no direction.
    Vect3 SideAt(std::size_t index) const;
    void AddQuads(FXRenderContext& context, float fraction) const;

    FloatCurve startHalfWidth;
    FloatCurve endHalfWidth;
    ColourKeys startColour;
    ColourKeys endColour;
    std::uint32_t subdivision = 0; ///< A piece's length, a curve's point count or a staircase's step.
    Vect2 textureScroll;
    Vect2 textureOffset;
    float visibleLength = 0.0f; ///< In units with a travel speed, and else a fraction of the beam; 0 shows it all.
    float travelSpeed = 0.0f;
    Shape shape = Shape::Straight;
    mutable BeamPoints points; ///< Of the beam being drawn.
};

} // namespace FX
