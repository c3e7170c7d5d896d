// Movie frames: brightness and the red and blue differences on stages 0 to 2, coverage on stage 3, each in the
// alpha channel of its texture. They are studio-range BT.601, and a frame with coverage is premultiplied.
#include "common.glsl"

#pragma technique 0 Opaque MovieVertex OpaquePixel
#pragma technique 1 Premultiplied MovieVertex PremultipliedPixel

#ifdef VERTEX_STAGE

// The position is in fractions of the viewport from its top left; the matrices play no part.
void MovieVertex()
{
    PlaceInClipSpace(vec3(aPosition.x * 2.0 - 1.0, 1.0 - aPosition.y * 2.0, 0.0), vec2(0.0));
    vUV = aTexCoord0.xy;
    vMultiply = vec4(1.0);
    vAdd = vec4(0.0);
    vParameters = vec2(0.0);
    vDepth = 0.0;
}

#else

uniform vec4 Colour;

vec3 MovieColour()
{
    float luma = textureLod(Stage0, vUV, 0.0).a;
    float red = textureLod(Stage1, vUV, 0.0).a;
    float blue = textureLod(Stage2, vUV, 0.0).a;
    return luma * 1.164123535 + red * vec3(1.595794678, -0.813476563, 0.0) +
           blue * vec3(0.0, -0.391448975, 2.017822266) + vec3(-0.87065506, 0.529705048, -1.081668854);
}

void OpaquePixel()
{
    Output(vec4(MovieColour(), 1.0) * Colour);
}

void PremultipliedPixel()
{
    Output(vec4(MovieColour(), textureLod(Stage3, vUV, 0.0).a) * Colour);
}

#endif
