// Sprites, rectangles, lines and triangles.
#include "common.glsl"

#pragma technique 0 Sprite StandardVertex SpritePixel
#pragma technique 2 VertexColour StandardVertex VertexColourPixel

#ifndef VERTEX_STAGE

void VertexColourPixel()
{
    Output(vMultiply);
}

#endif
