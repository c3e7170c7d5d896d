// The quads of animated characters and props. Stages 1 and 2 may have a lit and a dark palette.
#include "common.glsl"
#include "palette.glsl"

#pragma technique 0 Actor ActorVertex ActorPixel
#pragma technique 4 Shadow ActorVertex ActorPixel

#ifdef VERTEX_STAGE

uniform sampler2D Stage1, Stage2;

void ActorVertex()
{
    StandardVertex();
    vLitMap = ReadPalette(Stage1);
    vDarkMap = ReadPalette(Stage2);
}

#else

uniform vec4 GlobalTint = vec4(1.0);
uniform vec4 ShadingSLC = vec4(1.0);
uniform vec4 TintInfo; // A colour, and how far to fade to it.
uniform vec4 GlobalBloom;
uniform float UnlitOpacity = 1.0;

void ActorPixel()
{
    float bloomShare = vParameters.x;
    float toWhite = vParameters.y;
    // What is drawn over the composed scene has no light map, and counts as lit.
    vec3 light = textureSize(Stage4, 0).x > 1 ? LightHere() : vec3(1.0);

    vec4 colour = SpriteColour() * GlobalTint * ShadingSLC;
    // A part that blooms gives off its own light.
    colour.rgb = mix(ApplyPalettes(colour.rgb, light), colour.rgb, clamp(bloomShare, 0.0, 1.0));
    colour.rgb = mix(colour.rgb, TintInfo.rgb, clamp(TintInfo.a, 0.0, 1.0));
    colour.rgb = mix(colour.rgb, vec3(1.0), clamp(toWhite, 0.0, 1.0));
    colour.a *= mix(UnlitOpacity, 1.0, max(light.r, max(light.g, light.b)));
    Output(colour, colour.rgb * bloomShare + GlobalBloom.rgb);
}

#endif
