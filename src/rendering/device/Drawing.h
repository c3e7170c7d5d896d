#pragma once

#include "rendering/device/Batches.h"
#include "util/ColourTransform.h"

#include <array>
#include <span>

namespace Rendering
{
struct SubTexture;
struct VirtualTexture;
} // namespace Rendering

/// Four corners that go round the quad, and two values for the effect.
struct SpriteQuad
{
    struct sCorner
    {
        Vect3 position; ///< Drawn at the current depth, whatever its z.
        Vect2 uv;
        sColourTransform colour{{}, {}};
    };

    void Clear() { corners = {}; }

    std::array<sCorner, 4> corners;
    Vect2 parameters;
};

/// Shapes in the space of the matrix stacks, at the current depth. All but the lines and triangles are batched.
namespace FGraphics
{

struct sLine
{
    Vect2 from;
    Vect2 to;
    Colour32 colour;
};

struct sTriangle
{
    std::array<Vect2, 3> points;
    Colour32 colour;
};

using QuadPoints = std::array<Vect2, 4>;

/// Corner 0 gets `uvA` and corner 2 `uvB`; corner 1 lies along u.
SpriteQuad BuildQuad(const sColourTransform& colour, const std::array<Vect3, 4>& corners, Vect2 uvA, Vect2 uvB,
                     Vect2 parameters = {});
/// `uvA` is at the top left.
SpriteQuad BuildSpriteQuad(const sColourTransform& colour, Vect2 centre, Vect2 size, Vect2 uvA, Vect2 uvB,
                           Vect2 parameters = {});

/// These draw with the batch texture.
void DrawQuad(EffectKind kind, int technique, const SpriteQuad& quad);
void DrawQuads(EffectKind kind, int technique, std::span<const SpriteQuad> quads);
void DrawRect(Vect2 bottomLeft, Vect2 topRight, const Colour& colour);
void DrawVertexList(std::span<const sSpriteVertex> vertices);
/// Its UVs are used as they are.
void DrawParticleQuad(EffectKind kind, int technique, const QuadPoints& corners, const QuadPoints& uvs, Colour32 colour,
                      Vect2 parameters);

/// Where no loaded bank has the image, these two draw the batch texture.
void DrawBankImage(Vect2 bottomLeft, Vect2 topRight, const Colour& colour, cHashedString bankName, cHashedString image);
void DrawBankImageTransformed(Vect2 position, Vect2 scale, float angle, cHashedString bankName, cHashedString image,
                              float alpha);

/// The corners of these two run bottom left, top left, top right, bottom right.
void DrawTexturedQuad(const QuadPoints& corners, const Rendering::VirtualTexture& texture);
/// Draws with the Actors effect, as the actor shading stack has it.
void DrawTransformedQuad(const sColourTransform& colour, const Rendering::SubTexture& image, const QuadPoints& corners,
                         float bloom, float toWhite);

/// Untextured, and drawn at once.
void DrawLines(std::span<const sLine> lines);
void DrawTriangles(std::span<const sTriangle> triangles);

} // namespace FGraphics
