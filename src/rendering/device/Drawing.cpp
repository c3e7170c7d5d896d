#include "rendering/device/Drawing.h"

#include "rendering/device/Device.h"
#include "rendering/device/Textures.h"

#include <algorithm>
#include <cstring>

namespace FGraphics
{
namespace
{

constexpr int kVertexColourTechnique = 2;
constexpr Vector4 kPlainParameters{1.0f, 0.0f, 0.0f, 0.0f};

/// Bottom left, top left, top right and bottom right of an image.
constexpr QuadPoints kImageUVs{{{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}}};

Vect3 AtCurrentDepth(Vect2 point)
{
    return {point.x, point.y, Device().batch.depth};
}

Vect3 BatchUV(Vect2 uv)
{
    const Vect2 mapped = MapBatchUV(uv);
    return {mapped.x, mapped.y, 0.0f};
}

/// Makes the four corners, and appends them as two triangles.
void AppendQuad(EffectKind kind, VertexFormat batchKind, int technique, auto makeCorner)
{
    const std::array corners{makeCorner(0), makeCorner(1), makeCorner(2), makeCorner(3)};
    std::byte* room = LockBatchVertices(kind, batchKind, technique, kQuadCornerOrder.size());
    for (const int corner : kQuadCornerOrder)
    {
        std::memcpy(room, &corners[corner], sizeof corners[corner]);
        room += sizeof corners[corner];
    }
}

void DrawImage(const QuadPoints& points, const Colour& colour, const Colour& tint)
{
    AppendQuad(EffectKind::Default, VertexFormat::Sprite, 0, [&](int i) {
        return sSpriteVertex{AtCurrentDepth(points[i]), colour, {}, BatchUV(kImageUVs[i]), kPlainParameters, tint};
    });
}

QuadPoints CornersOf(Vect2 bottomLeft, Vect2 topRight)
{
    return {bottomLeft, Vect2{bottomLeft.x, topRight.y}, topRight, Vect2{topRight.x, bottomLeft.y}};
}

void DrawUntextured(Gpu::Primitive primitive)
{
    std::vector<sColouredVertex>& vertices = Device().batch.untextured;
    FlushBatch();
    SetTextureStage(nullptr, 0);
    DrawFromMemory({GetEffect(EffectKind::Default), kVertexColourTechnique, primitive}, VertexFormat::Coloured,
                   std::as_bytes(std::span(vertices)));
    vertices.clear();
}

} // namespace

SpriteQuad BuildQuad(const sColourTransform& colour, const std::array<Vect3, 4>& corners, Vect2 uvA, Vect2 uvB,
                     Vect2 parameters)
{
    return {{{{corners[0], uvA, colour},
              {corners[1], {uvB.x, uvA.y}, colour},
              {corners[2], uvB, colour},
              {corners[3], {uvA.x, uvB.y}, colour}}},
            parameters};
}

SpriteQuad BuildSpriteQuad(const sColourTransform& colour, Vect2 centre, Vect2 size, Vect2 uvA, Vect2 uvB,
                           Vect2 parameters)
{
    const Vect2 low = centre - size * 0.5f;
    const Vect2 high = centre + size * 0.5f;
    return BuildQuad(colour, {{{low.x, high.y}, {high.x, high.y}, {high.x, low.y}, {low.x, low.y}}}, uvA, uvB,
                     parameters);
}

void DrawQuad(EffectKind kind, int technique, const SpriteQuad& quad)
{
    AppendQuad(kind, VertexFormat::Sprite, technique, [&](int i) {
        const SpriteQuad::sCorner& corner = quad.corners[i];
        return sSpriteVertex{AtCurrentDepth({corner.position.x, corner.position.y}),
                             corner.colour.multiply,
                             corner.colour.add,
                             BatchUV(corner.uv),
                             {quad.parameters.x, quad.parameters.y},
                             GetGlobalTint()};
    });
}

void DrawQuads(EffectKind kind, int technique, std::span<const SpriteQuad> quads)
{
    for (const SpriteQuad& quad : quads)
        DrawQuad(kind, technique, quad);
}

void DrawRect(Vect2 bottomLeft, Vect2 topRight, const Colour& colour)
{
    DrawImage(CornersOf(bottomLeft, topRight), colour, GetGlobalTint());
}

void DrawVertexList(std::span<const sSpriteVertex> vertices)
{
    for (; vertices.size() >= 3; vertices = vertices.subspan(3))
    {
        std::byte* room = LockBatchVertices(EffectKind::Default, VertexFormat::Sprite, 0, 3);
        for (sSpriteVertex vertex : vertices.first(3))
        {
            vertex.position.z = GetCurrentDepth();
            vertex.uv = BatchUV({vertex.uv.x, vertex.uv.y});
            vertex.tint = GetGlobalTint();
            std::memcpy(room, &vertex, sizeof vertex);
            room += sizeof vertex;
        }
    }
}

void DrawParticleQuad(EffectKind kind, int technique, const QuadPoints& corners, const QuadPoints& uvs, Colour32 colour,
                      Vect2 parameters)
{
    const Colour32 tint = GetGlobalTint().ToBytes();
    AppendQuad(kind, VertexFormat::Particle, technique, [&](int i) {
        return sParticleVertex{AtCurrentDepth(corners[i]), colour, tint, uvs[i], parameters};
    });
}

void DrawBankImage(Vect2 bottomLeft, Vect2 topRight, const Colour& colour, cHashedString bankName, cHashedString image)
{
    BindImage(bankName, image);
    DrawRect(bottomLeft, topRight, colour);
}

void DrawBankImageTransformed(Vect2 position, Vect2 scale, float angle, cHashedString bankName, cHashedString image,
                              float alpha)
{
    BindImage(bankName, image);
    const Vect2 half = Device().batch.textureSize * 0.5f;
    const Matrix23 transform = Matrix4().Set2DTransform(scale, half, angle, position, half).To2D();
    QuadPoints corners = CornersOf(-half, half);
    for (Vect2& corner : corners)
        corner = transform.TransformPoint(corner);
    DrawImage(corners, kWhite, {1.0f, 1.0f, 1.0f, alpha});
}

void DrawTexturedQuad(const QuadPoints& corners, const Rendering::VirtualTexture& texture)
{
    BindTexture(texture);
    DrawImage(corners, kWhite, GetGlobalTint());
}

void DrawTransformedQuad(const sColourTransform& colour, const Rendering::SubTexture& image, const QuadPoints& corners,
                         float bloom, float toWhite)
{
    const std::vector<sActorShading>& stack = Device().batch.shadingStack;
    BindImage(image);
    AppendQuad(EffectKind::Actors, VertexFormat::Actor, stack.empty() ? 0 : stack.back().technique, [&](int i) {
        return sActorVertex{
            AtCurrentDepth(corners[i]), colour.multiply, colour.add, BatchUV(kImageUVs[i]), {bloom, toWhite}};
    });
}

void DrawLines(std::span<const sLine> lines)
{
    for (const sLine& line : lines)
        for (const Vect2 end : {line.from, line.to})
            Device().batch.untextured.push_back({AtCurrentDepth(end), line.colour});
    DrawUntextured(Gpu::Primitive::Lines);
}

void DrawTriangles(std::span<const sTriangle> triangles)
{
    for (const sTriangle& triangle : triangles)
        for (const Vect2 point : triangle.points)
            Device().batch.untextured.push_back({AtCurrentDepth(point), triangle.colour});
    DrawUntextured(Gpu::Primitive::Triangles);
}

} // namespace FGraphics
