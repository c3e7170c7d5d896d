// Bends the picture on stage 0 by the red and green of the sprite's texture on stage 2.
#include "common.glsl"

#pragma technique 0 Displace DisplaceVertex DisplacePixel

#ifdef VERTEX_STAGE

uniform float Depth;

void DisplaceVertex()
{
    Project(vec3(aPosition.xy, Depth));
    PassAttributes();
}

#else

uniform float Refraction;
uniform vec4 sDimMAdd; // Takes a pixel of the back buffer to its place in the letterboxed picture.

void DisplacePixel()
{
    vec4 bend = texture(Stage2, vUV);
    vec2 here = gl_FragCoord.xy * sDimMAdd.xy + sDimMAdd.zw;
    Output(vec4(texture(Stage0, here + (bend.rg - 0.5) * Refraction).rgb, bend.a * vMultiply.a));
}

#endif
