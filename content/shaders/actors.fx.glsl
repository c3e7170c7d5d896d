// The quads of animated characters and props.
#include "common.glsl"

#pragma technique 0 Actor StandardVertex ActorPixel

#ifndef VERTEX_STAGE

uniform vec4 GlobalTint = vec4(1.0);

void ActorPixel()
{
    float bloomShare = vParameters.x;
    float toWhite = vParameters.y;
    vec4 colour = SpriteColour() * GlobalTint;
    colour.rgb = mix(colour.rgb, vec3(1.0), clamp(toWhite, 0.0, 1.0));
    Output(colour, colour.rgb * bloomShare);
}

#endif
