#include "common.glsl"

#pragma technique 0 ParticleAlphaErode StandardVertex SpritePixel
