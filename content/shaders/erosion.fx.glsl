// Sprites that crumble: their faintest texels go first.
#include "common.glsl"

#pragma technique 0 Erosion StandardVertex ErodePixel

#ifndef VERTEX_STAGE

uniform float Erosion;

void ErodePixel()
{
    if (texture(Stage0, vUV).a < Erosion)
        discard;
    SpritePixel();
}

#endif
