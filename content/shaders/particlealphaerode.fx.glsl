// Particles that crumble as they fade.
#include "common.glsl"
#include "particles.glsl"

#pragma technique 0 ParticleAlphaErode ParticleVertex ErodePixel

#ifndef VERTEX_STAGE

void ErodePixel()
{
    float vertexAlpha = vParameters.x;
    if (texture(Stage0, vUV).a < 1.0 - vertexAlpha)
        discard;
    SpritePixel();
}

#endif
