#pragma once

#include "fx/FXProperty.h"
#include "fx/FXTexture.h"
#include "fx/nodes/FXNode.h"

#include <vector>

namespace FX
{

/// What all the nodes that draw have in common: a shader, a blend mode, a colour and textures.
class FXRenderNode : public FXNode
{
public:
    ~FXRenderNode() override;

    /// A kind reads its own fields after these.
    bool Load(FXLoadContext& context) override;

protected:
    /// The common properties at one fraction of the node's time.
    struct sLook
    {
        Colour colour;
        Vect2 parameters;
        sDrawState state;
    };

    sLook LookAt(float fraction, float defaultParameter1 = 0.0f) const;
    /// Nothing while the instance is stopped, or the node is not running.
    std::optional<float> GetFractionUnlessStopped(const FXRenderContext& context, float time) const;
    /// Each to the stage of its number. False when any has no picture.
    bool BindTextures() const;

    std::vector<std::unique_ptr<FXTexture>> textures;
    ColourProperty colour;
    FloatProperty erosion;
    FloatProperty shaderParameter1;
    FloatProperty shaderParameter2;
    FloatCurve depthCurve;   ///< Only particles use it.
    cHashedString effectKey; ///< None when the shader is not loaded.

private:
    void ChooseShader(std::string_view name);

    sDrawState drawState;
};

/// Grows the bounds by the quad's corners.
void ExtendByQuad(AABB& bounds, const SpriteQuad& quad);

} // namespace FX
