#pragma once

namespace UI
{

class MovieTextures;

/// Where a movie's frame goes, in fractions of the viewport from its top left.
struct sMovieRect
{
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

/// Converts the planes to colour as it draws them, over what is there, and leaves the sprite states behind it.
/// Draws nothing without the shaders.
void DrawMovieFrame(const MovieTextures& textures, const sMovieRect& rect, float alpha);

} // namespace UI
