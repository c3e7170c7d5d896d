#pragma once

#include "fx/nodes/FXRenderNode.h"
#include "rendering/text/TextRenderer.h"
#include "util/LocString.h"

namespace FX
{

/// A text in a box that hangs from the node, and is centred on it when it has the usual width.
class FXTextNode final : public FXRenderNode
{
public:
    static constexpr float kUsualBoxWidth = 1024.0f;

    bool Load(FXLoadContext& context) override;
    int Render(FXRenderContext& context, float time) const override;

private:
    /// How far above the node the text must stand to come no nearer than a gap to any text of another instance placed
    /// before it.
    float RiseClearOfPlacedTexts(FXRenderContext& context, const TextLayoutParams& params,
                                 const Matrix4& placement) const;
    /// Whether a text that follows no item would cover a text over an item, to which it gives way.
    bool CoversATextOverAnItem(const FXRenderContext& context, const TextLayoutParams& params,
                               const Matrix4& placement) const;
    /// Whether the text, raised by `rise` and drawn through `toClip`, would reach into an area that the screens
    /// cover.
    bool ReachesCoveredArea(const FXRenderContext& context, const TextLayoutParams& params, const Matrix4& toClip,
                            float rise) const;

    TextLayoutParams layout;
    std::shared_ptr<const void> fontReference;
    LocString text;
};

} // namespace FX
