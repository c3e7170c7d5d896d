// Sprites, rectangles, lines and triangles; the light map; and the making of the fog of war, whose red is 1 where seen.
#include "common.glsl"

#pragma technique 0 Sprite StandardVertex SpritePixel
#pragma technique 2 VertexColour StandardVertex VertexColourPixel
#pragma technique 8 Lamp LampVertex LampPixel
#pragma technique 11 Mesh MeshVertex SpritePixel
#pragma technique 12 StaticLight StandardVertex StaticLightPixel
#pragma technique - FOWDraw StandardVertex FogShapePixel
#pragma technique - FOWBlendLit FullScreenVertex LitFogPixel
#pragma technique - FOWBlendUnlit FullScreenVertex UnlitFogPixel
#pragma technique - fixed FullScreenVertex CopyPixel

#ifdef VERTEX_STAGE

// The dust lies in the world, and drifts. The vertex's parameters are the time and its speed.
void LampVertex()
{
    const float kDustRepeat = 384.0;
    const vec2 kDriftPerSecond = vec2(0.02, 0.012);

    StandardVertex();
    vParameters = aPosition.xy / kDustRepeat + fract(kDriftPerSecond * vParameters.x * vParameters.y);
}

// Its depth comes from the world matrix.
void MeshVertex()
{
    StandardVertex();
    vDepth = gl_Position.z * 0.5 + 0.5;
}

#else

uniform vec4 SLCParamaters;
uniform float StaticLighting;
uniform float HistoryShare;

void VertexColourPixel()
{
    Output(vMultiply);
}

// The lamp's falloff is on stage 0, and the dust on stage 1.
void LampPixel()
{
    Output(texture(Stage0, vUV) * texture(Stage1, vParameters) * vMultiply);
}

void StaticLightPixel()
{
    Output(vec4(vMultiply.rgb * StaticLighting, vMultiply.a));
}

void FogShapePixel()
{
    Output(SLCParamaters);
}

// The new fog is on stage 1, and the last frame's on stage 2.
void BlendFog(vec4 shade)
{
    Output(mix(texture(Stage1, vUV) * shade, texture(Stage2, vUV), HistoryShare));
}

void LitFogPixel()
{
    BlendFog(vec4(1.0));
}

void UnlitFogPixel()
{
    BlendFog(texture(Stage0, vUV));
}

#endif
