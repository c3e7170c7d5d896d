#pragma once

/// The state that draws run under, for the current context. Nothing here is cached.
namespace Gpu
{

class Texture;

inline constexpr int kUnitCount = 16;

enum class Blend
{
    Off,
    Alpha,
    Premultiplied,
    Additive,
    Multiply,
};

/// Which pixels pass the depth test, where less is nearer.
enum class DepthFunction
{
    Less,
    LessEqual,
    Always,
};

/// Pixels from the top left.
struct sRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const sRect&) const = default;
};

void SetBlend(Blend blend);
void SetDepthTest(bool on);
void SetDepthComparison(DepthFunction function);
void SetDepthWrite(bool on);
void SetViewport(const sRect& rect, float minZ, float maxZ);

/// A unit without a texture samples as opaque black.
void BindTexture(int unit, const Texture* texture);

int GetLargestTextureSide();

/// Waits until everything has been drawn.
void Finish();

} // namespace Gpu
