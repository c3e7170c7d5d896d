#include "common.glsl"

#pragma technique 0 Prepass StandardVertex SpritePixel
