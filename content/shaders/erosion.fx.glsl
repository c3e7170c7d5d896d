#include "common.glsl"

#pragma technique 0 Erosion StandardVertex SpritePixel
