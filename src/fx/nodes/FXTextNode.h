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
    TextLayoutParams layout;
    std::shared_ptr<const void> fontReference;
    LocString text;
};

} // namespace FX
