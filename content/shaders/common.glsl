// What every effect is built on. A pass is compiled once as VERTEX_STAGE and once as the pixel stage, for one
// vertex format (one of the FORMAT_ macros is defined) and with or without ALPHA_TEST.

#ifdef VERTEX_STAGE
#define varying out
#else
#define varying in
#endif

varying vec2 vUV;
varying vec4 vMultiply; // With the vertex's tint in it, as is vAdd.
varying vec4 vAdd;
varying vec2 vParameters;
varying vec2 vScreen; // 0..1 over the viewport from its top left, where the render targets are sampled.
varying float vDepth;

#ifdef VERTEX_STAGE

uniform mat4 mtxPVW;
uniform vec2 PixelShift;

layout(location = 0) in vec4 aPosition;
layout(location = 4) in vec4 aColour;
layout(location = 7) in vec4 aTexCoord0;
layout(location = 8) in vec4 aTexCoord1;
layout(location = 9) in vec4 aTexCoord2;
layout(location = 10) in vec4 aTexCoord3;
layout(location = 11) in vec4 aTexCoord4;

// Turns y over, as row 0 of a target is its top, and stretches z from 0..1 to -1..1.
void PlaceInClipSpace(vec3 clip, vec2 shift)
{
    gl_Position = vec4(vec2(clip.x, -clip.y) + shift, clip.z * 2.0 - 1.0, 1.0);
    vScreen = gl_Position.xy * 0.5 + 0.5;
}

// Places the vertex. Its z is the draw depth.
void Project(vec3 position)
{
    PlaceInClipSpace((mtxPVW * vec4(position, 1.0)).xyz, PixelShift);
    vDepth = position.z;
}

// Hands on the UV, the colours and the parameters of any vertex format.
void PassAttributes()
{
    vUV = aTexCoord0.xy;
    vMultiply = vec4(1.0);
    vAdd = vec4(0.0);
    vParameters = aTexCoord0.zw;
#if defined(FORMAT_SPRITE)
    vUV = aTexCoord2.xy;
    vMultiply = aTexCoord0 * aTexCoord4;
    vAdd = aTexCoord1 * aTexCoord4;
    vParameters = aTexCoord3.xy;
#elif defined(FORMAT_ACTOR)
    vUV = aTexCoord2.xy;
    vMultiply = aTexCoord0;
    vAdd = aTexCoord1;
    vParameters = aTexCoord3.xy;
#elif defined(FORMAT_PARTICLE)
    vMultiply = aColour * aTexCoord1;
#elif defined(FORMAT_COLOURED) || defined(FORMAT_DISPLACEMENT) || defined(FORMAT_TEXT)
    vMultiply = aColour;
#endif
}

void StandardVertex()
{
    Project(aPosition.xyz);
    PassAttributes();
}

// For FGraphics::DrawFullScreenQuad.
void FullScreenVertex()
{
    PlaceInClipSpace(vec3(aPosition.xy, 0.0), vec2(0.0));
    vUV = vScreen;
    vDepth = 0.0;
}

#else

uniform sampler2D Stage0, Stage1, Stage2, Stage3, Stage4, Stage5, Stage6, Stage7;

layout(location = 0) out vec4 oColour;
layout(location = 1) out vec4 oBloom;
layout(location = 2) out vec4 oDepth;

// Ends a pixel function. The bloom and depth targets are written only while they are bound.
void Output(vec4 colour, vec3 bloom)
{
#ifdef ALPHA_TEST
    if (colour.a <= 0.0)
        discard;
#endif
    oColour = colour;
    oBloom = vec4(bloom, colour.a);
    oDepth = vec4(vec3(vDepth), colour.a);
}

void Output(vec4 colour)
{
    Output(colour, vec3(0.0));
}

vec4 SpriteColour()
{
    return texture(Stage0, vUV) * vMultiply + vAdd;
}

void SpritePixel()
{
    Output(SpriteColour());
}

void CopyPixel()
{
    Output(texture(Stage0, vUV));
}

#endif
