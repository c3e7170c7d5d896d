// Glyphs from the font's page on stage 0, or from the page of button glyphs on stage 1.
#include "common.glsl"

#pragma technique 0 Glyph StandardVertex GlyphPixel

#ifndef VERTEX_STAGE

void GlyphPixel()
{
    bool onButtonPage = vParameters.x > 0.5;
    Output((onButtonPage ? textureLod(Stage1, vUV, 0.0) : textureLod(Stage0, vUV, 0.0)) * vMultiply);
}

#endif
