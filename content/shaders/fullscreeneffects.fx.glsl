// Passes over the finished picture, a copy of which is on stage 0.
#include "common.glsl"

#pragma technique 0 RadialBlur FullScreenVertex RadialBlurPixel
#pragma technique - FOWBlend FullScreenVertex UnseenPixel

#ifndef VERTEX_STAGE

uniform vec4 Center;
uniform float BlurAmount;
uniform float BlurVectorLerpMultiplier; // How soon the blur takes over, going out from the centre.

void RadialBlurPixel()
{
    const int kSamples = 8;
    const float kReachAtFullAmount = 0.1;

    vec2 toCentre = Center.xy - vUV;
    vec2 stride = toCentre * BlurAmount * kReachAtFullAmount / kSamples;
    vec3 sum = vec3(0.0);
    for (int i = 0; i < kSamples; ++i)
        sum += texture(Stage0, vUV + stride * i).rgb;
    Output(vec4(sum / kSamples, min(length(toCentre) * BlurVectorLerpMultiplier, 1.0)));
}

// Stage 0 is blurred here, and the fog of war is on stage 1.
void UnseenPixel()
{
    Output(vec4(texture(Stage0, vUV).rgb, 1.0 - texture(Stage1, vUV).r));
}

#endif
