// Shading by palettes. A palette's four texels are what black, red, green and blue become, so it is one affine map:
// the vertex stage reads it, and a pixel pays only for the light map, which is on stage 4.

flat varying mat4x3 vDarkMap;
flat varying mat4x3 vLitMap;

#ifdef VERTEX_STAGE

// Any other texture, or none, leaves colours as they are.
mat4x3 ReadPalette(sampler2D palette)
{
    if (textureSize(palette, 0) != ivec2(4, 1))
        return mat4x3(1.0);
    vec3 black = texelFetch(palette, ivec2(0, 0), 0).rgb;
    return mat4x3(texelFetch(palette, ivec2(1, 0), 0).rgb - black, texelFetch(palette, ivec2(2, 0), 0).rgb - black,
                  texelFetch(palette, ivec2(3, 0), 0).rgb - black, black);
}

#else

vec3 LightHere()
{
    return texture(Stage4, vScreen).rgb;
}

vec3 ApplyPalettes(vec3 colour, vec3 light)
{
    return mix(vDarkMap * vec4(colour, 1.0), vLitMap * vec4(colour, 1.0), light);
}

#endif
