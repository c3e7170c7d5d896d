#pragma once

#include "rendering/device/RenderState.h"

#include <vector>

namespace Rendering
{
struct VirtualTexture;
}

namespace FGraphics
{

/// Sets the LevelTile effect up for drawing ranges of a level's tile buffer with `DrawWithDirectEffect`.
class cTilePasses
{
public:
    /// Writes only depth. Call `SetTileDepth` for each layer.
    static void BeginLevelTilePrepass();
    /// Makes the current draw depth that of the tiles.
    static void SetTileDepth();

    /// Takes the current draw depth, the global tint and the palettes on top of the stack.
    void BeginLevelTiles(BlendMode mode) const;
    static void EndLevelTiles();

    /// Either may be null.
    void PushTileTextures(const Rendering::VirtualTexture* lit, const Rendering::VirtualTexture* dark);
    void PopTileTextures();

private:
    struct sPalettes
    {
        HWTexture* lit = nullptr;
        HWTexture* dark = nullptr;
    };

    sPalettes GetTop() const { return stack.empty() ? sPalettes{} : stack.back(); }
    void BindTop() const;

    std::vector<sPalettes> stack;
};

} // namespace FGraphics
