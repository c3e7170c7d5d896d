// What the two particle effects share. Particles are drawn straight from their buffer, so their tints and their depth
// come as parameters; quads from a batch have both in their vertices.

#ifdef VERTEX_STAGE

uniform vec4 Tint = vec4(1.0);
uniform vec4 RGBTint = vec4(1.0);
uniform float Depth;

void ParticleVertex()
{
#ifdef FORMAT_DISPLACEMENT
    Project(vec3(aPosition.xy, Depth));
    PassAttributes();
    vParameters.x = vMultiply.a;
    vMultiply *= Tint * RGBTint;
#else
    StandardVertex();
    vParameters.x = vMultiply.a;
#endif
}

#endif
