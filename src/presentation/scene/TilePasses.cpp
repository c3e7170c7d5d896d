#include "presentation/scene/TilePasses.h"

#include "rendering/device/Batches.h"
#include "rendering/device/Effect.h"
#include "rendering/device/RenderTargets.h"
#include "resources/VirtualTexture.h"

namespace FGraphics
{
namespace
{

constexpr int kTileStage = 0;
constexpr int kOverlayStage = 1;
constexpr int kLitPaletteStage = 5;
constexpr int kDarkPaletteStage = 7;

enum class TileTechnique
{
    Prepass,
    Plain,
    LitPalette,
    DarkPalette,
    BothPalettes,
    Overlay,
};

Rendering::Effect& TileEffect()
{
    return *GetEffect(EffectKind::LevelTile);
}

void Select(TileTechnique technique)
{
    SetDirectEffectTechnique(GetEffectKey(EffectKind::LevelTile), static_cast<int>(technique));
}

TileTechnique TechniqueFor(bool hasLitPalette, bool hasDarkPalette)
{
    if (hasLitPalette)
        return hasDarkPalette ? TileTechnique::BothPalettes : TileTechnique::LitPalette;
    return hasDarkPalette ? TileTechnique::DarkPalette : TileTechnique::Plain;
}

void BindCopyOfScene()
{
    HWTexture* copy = GetTarget(Target::Overlay);
    CopyPictureToTexture(copy);
    SetTextureStage(copy, kOverlayStage);
    SetSamplerState(kOverlayStage, {});
}

} // namespace

void cTilePasses::BeginLevelTilePrepass()
{
    Select(TileTechnique::Prepass);
    SetBlendMode(BlendMode::Opaque);
}

void cTilePasses::SetTileDepth()
{
    TileEffect().SetFloat("TileDepth"_hash, GetCurrentDepth());
}

void cTilePasses::BeginLevelTiles(BlendMode mode) const
{
    if (mode == BlendMode::Overlay)
        BindCopyOfScene();
    Select(mode == BlendMode::Overlay ? TileTechnique::Overlay : TechniqueFor(GetTop().lit, GetTop().dark));
    SetTileDepth();
    TileEffect().SetColour("TileTint"_hash, GetGlobalTint());
    SetBlendMode(mode);
    SetSamplerState(kTileStage, kLinearClamp);
}

void cTilePasses::EndLevelTiles()
{
    SetTextureStage(nullptr, kTileStage);
    SetTextureStage(nullptr, kOverlayStage);
    SetBlendMode(BlendMode::Alpha);
}

void cTilePasses::PushTileTextures(const Rendering::VirtualTexture* lit, const Rendering::VirtualTexture* dark)
{
    stack.push_back({lit ? lit->texture.get() : nullptr, dark ? dark->texture.get() : nullptr});
    BindTop();
}

void cTilePasses::PopTileTextures()
{
    if (!stack.empty())
        stack.pop_back();
    BindTop();
}

/// The shaders fetch whole texels of a palette, so it needs no sampler state.
void cTilePasses::BindTop() const
{
    SetTextureStage(GetTop().lit, kLitPaletteStage);
    SetTextureStage(GetTop().dark, kDarkPaletteStage);
}

} // namespace FGraphics
