#pragma once

#include "rendering/device/VertexFormats.h"

namespace FGraphics
{

/// The parameters of the Actors effect.
struct sActorShading
{
    float unlitOpacity = 1.0f;
    int technique = 0;
    Vector4 shadingSLC{1.0f, 1.0f, 1.0f, 1.0f};
    Vector4 tintInfo{}; ///< Added to that of the entry below.
    Vector4 globalBloom{};
};

/// Brackets the quads of an actor. Actors that are shaded alike share a batch.
void PushActorShading(const sActorShading& shading);
void PopActorShading();

} // namespace FGraphics
