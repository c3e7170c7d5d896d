#include "fx/nodes/FXTextNode.h"

#include "fx/FXRenderContext.h"
#include "rendering/device/Matrices.h"
#include "rendering/device/RenderState.h"
#include "resources/BitmapFontManager.h"
#include "util/ResourceReference.h"
#include "util/Units.h"

namespace FX
{

bool FXTextNode::Load(FXLoadContext& context)
{
    const bool loaded = FXRenderNode::Load(context);
    BinaryReader& reader = context.reader;
    layout.box = reader.ReadVect2();
    layout.horizontal = reader.Read<HorizontalAlignment>();
    layout.vertical = reader.Read<VerticalAlignment>();
    const std::string font(ReadName(reader, kMaxFontNameLength));
    layout.font = cHashedString(font);
    layout.size = reader.ReadF32();
    if (!font.empty())
        fontReference = ReferenceResource<BitmapFontManager>(font);
    text = LocString::Read(reader);
    return loaded;
}

int FXTextNode::Render(FXRenderContext& context, float time) const
{
    using namespace FGraphics;
    const std::optional<float> fraction = GetNodeFraction(time);
    if (!fraction)
        return 0;

    const Matrix4 placement = Matrix4::Multiply(Matrix4().SetTranslation({-kUsualBoxWidth / 2.0f, 0.0f, 0.0f}),
                                                context.GetNodeTransform(time));
    const cScopedMatrix world(MatrixStack::World, Matrix4::Multiply(placement, GetMatrix(MatrixStack::World)));
    const Matrix4& toClip = UpdateWorldViewProjection();
    TextLayoutParams params = layout;
    params.colour = colour.ValueAt(*fraction, kOpaqueWhite);
    params.glyphSource = context.glyphSource;
    params.selectionScale = std::max(toClip.m[0] * kReferenceWidth, toClip.m[5] * kReferenceHeight) / 2.0f;

    GetTextRenderer().Begin(false);
    FGraphics::SetBlendMode(FGraphics::BlendMode::Alpha);
    SetAlphaTest(false);
    SetDepthTest(false);
    SetDepthFunction(DepthFunction::Always);
    SetDepthWrite(false);
    GetTextRenderer().DrawText(params, {}, text.c_str());
    GetTextRenderer().End(false);
    return 0;
}

} // namespace FX
