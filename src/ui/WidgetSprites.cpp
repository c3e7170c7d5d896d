#include "rendering/device/Batches.h"
#include "rendering/device/Drawing.h"
#include "rendering/device/RenderState.h"
#include "rendering/device/Textures.h"
#include "resources/VirtualTexture.h"
#include "ui/WidgetDrawing.h"
#include "ui/WidgetInstance.h"

#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <cmath>
#include <numbers>

namespace UI
{
namespace
{

constexpr float kEighthTurn = std::numbers::pi_v<float> / 4.0f;
constexpr FGraphics::sSamplerState kSpriteSampler =
    FGraphics::LinearSampler(FGraphics::AddressMode::Clamp, FGraphics::Filter::Linear);

/// Like sprites in a row join one batch: the blend and the texture flush only when they change. The sampler applies
/// to whatever is pending, so what others left there is drawn before it changes.
void PrepareSprite(const Rendering::VirtualTexture& texture)
{
    if (FGraphics::GetSamplerState(0) != kSpriteSampler)
        FGraphics::FlushBatch();
    UseSpriteBlend();
    FGraphics::SetSamplerState(0, kSpriteSampler);
    FGraphics::BindTexture(texture);
}

/// On the square from (-1, -1) to (1, 1): 0 is the top centre, and the sweep runs left, down, right and up.
Vect2 SweepPoint(float angle)
{
    const float edge = std::clamp(angle / kEighthTurn, 0.0f, 8.0f);
    if (edge <= 1.0f)
        return {-edge, 1.0f};
    if (edge <= 3.0f)
        return {-1.0f, 1.0f - (edge - 1.0f)};
    if (edge <= 5.0f)
        return {-1.0f + (edge - 3.0f), -1.0f};
    if (edge <= 7.0f)
        return {1.0f, -1.0f + (edge - 5.0f)};
    return {1.0f - (edge - 7.0f), 1.0f};
}

FGraphics::sSpriteVertex RadialVertex(const SpriteDraw& sprite, Vect2 point, const Colour& colour)
{
    const Vect2 local{point.x * sprite.width * 0.5f, point.y * sprite.height * 0.5f};
    const Vect3 placed = sprite.world.TransformPoint({local.x, local.y, 0.0f});
    return {.position = placed, .multiply = colour, .uv = {point.x * 0.5f + 0.5f, 0.5f - point.y * 0.5f, 0.0f}};
}

} // namespace

void DrawSprite(const SpriteDraw& sprite)
{
    if (!sprite.texture)
        return;
    PrepareSprite(*sprite.texture);
    const Vect2 half{sprite.width * 0.5f, sprite.height * 0.5f};
    std::array<Vect3, 4> corners{Vect3{-half.x, half.y, 0.0f}, Vect3{half.x, half.y, 0.0f},
                                 Vect3{half.x, -half.y, 0.0f}, Vect3{-half.x, -half.y, 0.0f}};
    for (Vect3& corner : corners)
        corner = sprite.world.TransformPoint(corner);
    const sColourTransform colour{Colour::FromBytes(sprite.colour), {}};
    FGraphics::DrawQuad(FGraphics::EffectKind::Default, 0,
                        FGraphics::BuildQuad(colour, corners, {sprite.uMin, sprite.vMin}, {sprite.uMax, sprite.vMax}));
}

void DrawEntrySprite(const WidgetDrawContext& context, const WidgetInstance& instance,
                     const WidgetTextureMap::sEntry& entry)
{
    SpriteDraw sprite;
    sprite.texture = entry.texture;
    sprite.colour = TintColour(context, entry.colour);
    sprite.world = context.WorldOf(instance);
    sprite.width = instance.GetSize().x;
    sprite.height = instance.GetSize().y;
    DrawSprite(sprite);
}

void DrawRadialSprite(const SpriteDraw& sprite, float angle)
{
    if (!sprite.texture || angle == 0.0f)
        return;
    const float sweep = std::min(std::abs(angle), 2.0f * std::numbers::pi_v<float>);
    const float side = angle < 0.0f ? -1.0f : 1.0f;
    const Colour colour = Colour::FromBytes(sprite.colour);
    const auto point = [&](float at) { return Vect2{SweepPoint(at).x * side, SweepPoint(at).y}; };

    boost::container::small_vector<FGraphics::sSpriteVertex, 24> vertices;
    for (int step = 1; float(step - 1) * kEighthTurn < sweep; ++step)
    {
        vertices.push_back(RadialVertex(sprite, {}, colour));
        vertices.push_back(RadialVertex(sprite, point(float(step - 1) * kEighthTurn), colour));
        vertices.push_back(RadialVertex(sprite, point(std::min(float(step) * kEighthTurn, sweep)), colour));
    }
    PrepareSprite(*sprite.texture);
    FGraphics::DrawVertexList({vertices.data(), vertices.size()});
}

} // namespace UI
