#include "common.glsl"
#include "particles.glsl"

#pragma technique 0 Particle ParticleVertex SpritePixel
