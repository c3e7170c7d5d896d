#pragma once

#include "util/Colour.h"
#include "util/Vect2.h"
#include "util/Vect3.h"

#include <array>
#include <cstdint>

namespace FGraphics
{

using Vector4 = std::array<float, 4>;

/// The standard vertex layouts. The first five are also the kinds of batch.
enum class VertexFormat : std::int32_t
{
    None = -1,
    Particle,     ///< sParticleVertex, and the simulation's light vertices.
    Sprite,       ///< sSpriteVertex
    Coloured,     ///< sColouredVertex
    Displacement, ///< sTexturedVertex; also what the particle system draws.
    Actor,        ///< sActorVertex
    Tile,         ///< sTileVertex
    Plain,        ///< A position and four texture coordinates.
    Text,         ///< sTexturedVertex
    Position,     ///< Vect2
    Count,
};

struct sParticleVertex
{
    Vect3 position;
    Colour32 colour;
    Colour32 tint;
    Vect2 uv;
    Vect2 parameters;
};

struct sActorVertex
{
    Vect3 position;
    Colour multiply = kWhite;
    Colour add;
    Vect3 uv;
    Vector4 parameters{};
};

struct sSpriteVertex
{
    Vect3 position;
    Colour multiply = kWhite;
    Colour add;
    Vect3 uv;
    Vector4 parameters{};
    Colour tint = kWhite;
};

struct sColouredVertex
{
    Vect3 position;
    Colour32 colour;
};

struct sTexturedVertex
{
    Vect3 position;
    Colour32 colour;
    Vect2 uv;
    Vect2 parameters;
};

struct sTileVertex
{
    Vect2 position;
    Vect2 uv;
};

static_assert(sizeof(sParticleVertex) == 36 && sizeof(sSpriteVertex) == 88 && sizeof(sColouredVertex) == 16);
static_assert(sizeof(sTexturedVertex) == 32 && sizeof(sActorVertex) == 72 && sizeof(sTileVertex) == 16);

} // namespace FGraphics
