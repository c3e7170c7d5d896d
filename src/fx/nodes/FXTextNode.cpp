#include "fx/nodes/FXTextNode.h"

#include "fx/FXInstance.h"
#include "fx/FXMath.h"
#include "fx/FXRenderContext.h"
#include "rendering/device/Matrices.h"
#include "rendering/device/RenderState.h"
#include "resources/BitmapFontManager.h"
#include "util/ResourceReference.h"
#include "util/Units.h"

#include <algorithm>

namespace FX
{
namespace
{

/// Where the layout puts lines of that size under the top of its box.
AABB LinesInBox(const TextLayoutParams& layout, Vect2 size)
{
    const float spare = layout.box.x - size.x;
    const float left = layout.horizontal == HorizontalAlignment::Left    ? 0.0f
                       : layout.horizontal == HorizontalAlignment::Right ? spare
                                                                         : spare / 2.0f;
    return {{left, -size.y}, {left + size.x, 0.0f}};
}

/// Texts that only touch, one line over the other, do not cover each other.
bool Covers(const AABB& a, const AABB& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool IsClear(const std::vector<sPlacedText>& placed, std::uint32_t instanceId, const AABB& box)
{
    return std::ranges::none_of(
        placed, [&](const sPlacedText& other) { return other.instanceId != instanceId && Covers(other.box, box); });
}

/// From clip space to the reference screen, whose origin is its bottom left corner.
AABB ClipToScreen(const AABB& clip)
{
    const Vect2 half{kReferenceWidth / 2.0f, kReferenceHeight / 2.0f};
    return {(clip.min + Vect2{1.0f, 1.0f}).MultiplyComponents(half),
            (clip.max + Vect2{1.0f, 1.0f}).MultiplyComponents(half)};
}

} // namespace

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

    const float rise = RiseClearOfPlacedTexts(context, params, placement);
    if (ReachesCoveredArea(context, params, toClip, rise))
        return 0;

    GetTextRenderer().Begin(false);
    FGraphics::SetBlendMode(FGraphics::BlendMode::Alpha);
    SetAlphaTest(false);
    SetDepthTest(false);
    SetDepthFunction(DepthFunction::Always);
    SetDepthWrite(false);
    GetTextRenderer().DrawText(params, {0.0f, rise}, text.c_str());
    GetTextRenderer().End(false);
    return 0;
}

bool FXTextNode::ReachesCoveredArea(const FXRenderContext& context, const TextLayoutParams& params,
                                    const Matrix4& toClip, float rise) const
{
    if (!context.coveredAreas || context.coveredAreas->empty())
        return false;
    const AABB lines = LinesInBox(params, GetTextRenderer().MeasureText(params, text.c_str()));
    AABB clip;
    ExtendByCorners(clip, lines.Translated({0.0f, rise}), toClip.To2D());
    if (!HasArea(clip))
        return false;
    const AABB onScreen = ClipToScreen(clip);
    return std::ranges::any_of(*context.coveredAreas, [&](const AABB& area) { return Covers(area, onScreen); });
}

float FXTextNode::RiseClearOfPlacedTexts(FXRenderContext& context, const TextLayoutParams& params,
                                         const Matrix4& placement) const
{
    if (!context.placedTexts)
        return 0.0f;
    const AABB lines = LinesInBox(params, GetTextRenderer().MeasureText(params, text.c_str()));
    if (!HasArea(lines))
        return 0.0f;

    std::vector<sPlacedText>& placed = *context.placedTexts;
    const std::uint32_t instanceId = context.instance.GetUniqueId();
    const float line = params.size * params.lineSpacing;
    float rise = 0.0f;
    AABB box;
    // A rise for each text drawn before is as high as a crowd can need.
    for (std::size_t tries = 0;; ++tries, rise += line)
    {
        box = {};
        ExtendByCorners(box, lines.Translated({0.0f, rise}), placement.To2D());
        if (tries == placed.size() || IsClear(placed, instanceId, box))
            break;
    }
    placed.push_back({instanceId, box});
    return rise;
}

} // namespace FX
