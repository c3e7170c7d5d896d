// The tiles of a level's layers. Stage 1 has a copy of the scene, 5 and 7 the lit and dark palettes, and 6 the fog.
#include "common.glsl"
#include "palette.glsl"

#pragma technique 0 Prepass TileVertex PrepassPixel
#pragma technique 1 Plain TileVertex PlainPixel
#pragma technique 2 LitPalette PaletteVertex PalettePixel
#pragma technique 3 DarkPalette PaletteVertex PalettePixel
#pragma technique 4 BothPalettes PaletteVertex PalettePixel
#pragma technique 5 Overlay TileVertex OverlayPixel

#ifdef VERTEX_STAGE

uniform sampler2D Stage5, Stage7;
uniform float TileDepth;

void TileVertex()
{
    Project(vec3(aPosition.xy, TileDepth));
    vUV = aTexCoord0.xy;
}

void PaletteVertex()
{
    TileVertex();
    vLitMap = ReadPalette(Stage5);
    vDarkMap = ReadPalette(Stage7);
}

#else

uniform vec4 TileTint = vec4(1.0);
uniform vec4 BloomSettings; // The share that blooms, its ceiling, its threshold, and the share that light adds.
uniform float EnableFOW;
uniform float FOWDarkness;

float Luminance(vec3 colour)
{
    return dot(colour, vec3(0.299, 0.587, 0.114));
}

vec4 TileColour()
{
    return texture(Stage0, vUV) * TileTint;
}

void OutputTile(vec4 colour, float light)
{
    if (EnableFOW > 0.0)
        colour.rgb = mix(colour.rgb, vec3(Luminance(colour.rgb)), FOWDarkness * (1.0 - texture(Stage6, vScreen).r));
    vec3 bloom = max(colour.rgb - BloomSettings.z, 0.0) * (BloomSettings.x + BloomSettings.w * light);
    Output(colour, min(bloom, BloomSettings.y));
}

// Only its depth counts: the main pass covers every one of these pixels.
void PrepassPixel()
{
    Output(vec4(0.0, 0.0, 0.0, 1.0));
}

void PlainPixel()
{
    OutputTile(TileColour(), 0.0);
}

void PalettePixel()
{
    vec4 colour = TileColour();
    vec3 light = LightHere();
    OutputTile(vec4(ApplyPalettes(colour.rgb, light), colour.a), Luminance(light));
}

void OverlayPixel()
{
    vec4 top = TileColour();
    vec3 base = texture(Stage1, vScreen).rgb;
    vec3 darkened = 2.0 * base * top.rgb;
    vec3 lightened = 1.0 - 2.0 * (1.0 - base) * (1.0 - top.rgb);
    Output(vec4(mix(darkened, lightened, step(0.5, base)), top.a));
}

#endif
