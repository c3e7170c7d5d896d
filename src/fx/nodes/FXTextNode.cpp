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

/// Texts over items stand at least this far apart, so that each reads on its own.
constexpr float kGapInLines = 0.5f;

/// Texts that only touch, one line over the other, do not cover each other.
bool Covers(const AABB& a, const AABB& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The first text of another instance that comes nearer to the box than the gap, or null.
const sPlacedText* FirstTooNear(const std::vector<sPlacedText>& placed, std::uint32_t instanceId, const AABB& box,
                                float gap)
{
    const Vect2 margin{gap, gap};
    const auto near = std::ranges::find_if(placed, [&](const sPlacedText& other) {
        return other.instanceId != instanceId && Covers({other.box.min - margin, other.box.max + margin}, box);
    });
    return near == placed.end() ? nullptr : &*near;
}

AABB Placed(const AABB& lines, float rise, const Matrix4& placement)
{
    AABB box;
    ExtendByCorners(box, lines.Translated({0.0f, rise}), placement.To2D());
    return box;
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
    if (CoversATextOverAnItem(context, params, placement) || ReachesCoveredArea(context, params, toClip, rise))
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

bool FXTextNode::CoversATextOverAnItem(const FXRenderContext& context, const TextLayoutParams& params,
                                       const Matrix4& placement) const
{
    if (context.placedTexts || !context.textsOverItems[0])
        return false;
    const AABB lines = LinesInBox(params, GetTextRenderer().MeasureText(params, text.c_str()));
    if (!HasArea(lines))
        return false;
    const AABB box = Placed(lines, 0.0f, placement);
    return std::ranges::any_of(context.textsOverItems, [&](const std::vector<sPlacedText>* texts) {
        return texts && std::ranges::any_of(*texts, [&](const sPlacedText& other) { return Covers(other.box, box); });
    });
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
    AABB box = Placed(lines, 0.0f, placement);
    // How far the box moves up in the world for each unit that the text rises.
    const float upPerRise = Placed(lines, 1.0f, placement).min.y - box.min.y;
    const float gap = params.size * params.lineSpacing * kGapInLines * upPerRise;
    float rise = 0.0f;
    // Each rise puts the text above one that it came too near, and it never comes down again, so that a rise for
    // each text placed before is as many as a crowd can need.
    for (std::size_t tries = 0; upPerRise > 0.0f && tries < placed.size(); ++tries)
    {
        const sPlacedText* near = FirstTooNear(placed, instanceId, box, gap);
        if (!near)
            break;
        rise += (near->box.max.y + gap - box.min.y) / upPerRise;
        box = Placed(lines, rise, placement);
    }
    placed.push_back({instanceId, box});
    return rise;
}

} // namespace FX
