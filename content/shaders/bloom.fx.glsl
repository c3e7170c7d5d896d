// The quarter-size Gaussian blur, and the pass that puts the scene on the screen.
#include "common.glsl"

#pragma technique 0 ViewBloom FullScreenVertex CopyPixel
#pragma technique - BloomComposite FullScreenVertex CompositePixel
#pragma technique - BloomProcess FullScreenVertex ShrinkPixel FullScreenVertex AcrossPixel FullScreenVertex DownPixel

#ifndef VERTEX_STAGE

uniform float rtWidth; // The size of the texture on stage 0.
uniform float rtHeight;
uniform float fGaussianMultiplier;
uniform float fGaussianStdDev; // 1 reaches the outermost texels of the kernel.

// Four filtered samples cover the sixteen texels that become one.
void ShrinkPixel()
{
    vec2 a = 1.0 / vec2(rtWidth, rtHeight);
    vec2 b = vec2(a.x, -a.y);
    Output(0.25 * (texture(Stage0, vUV + a) + texture(Stage0, vUV - a) + texture(Stage0, vUV + b) +
                   texture(Stage0, vUV - b)));
}

float Weight(float texels)
{
    const float kRadius = 4.0;
    float x = texels / (kRadius * max(fGaussianStdDev, 0.01));
    return exp(-0.5 * x * x);
}

// Adds the texels at `first` and the next on both sides. One filtered sample between a pair weighs them both.
void AddPairs(vec2 texel, float first, inout vec4 sum, inout float total)
{
    float weight = Weight(first) + Weight(first + 1.0);
    vec2 offset = texel * (first + Weight(first + 1.0) / max(weight, 1e-20));
    sum += weight * (texture(Stage0, vUV + offset) + texture(Stage0, vUV - offset));
    total += 2.0 * weight;
}

vec4 Blur(vec2 texel)
{
    vec4 sum = texture(Stage0, vUV);
    float total = 1.0;
    AddPairs(texel, 1.0, sum, total);
    AddPairs(texel, 3.0, sum, total);
    return sum * (fGaussianMultiplier / total);
}

void AcrossPixel()
{
    Output(Blur(vec2(1.0 / rtWidth, 0.0)));
}

void DownPixel()
{
    Output(Blur(vec2(0.0, 1.0 / rtHeight)));
}

// The scene is on stage 0 and its blurred bloom on stage 2.
void CompositePixel()
{
    vec4 scene = texture(Stage0, vUV);
    Output(vec4(scene.rgb + texture(Stage2, vUV).rgb, scene.a));
}

#endif
