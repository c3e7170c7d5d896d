#pragma once

#include "animation/AnimationVisitor.h"
#include "rendering/device/Drawing.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Animation
{

/// Techniques of the Actors effect.
enum class ActorTechnique : int
{
    Normal = 0,
    Shadow = 4, ///< Covers each pixel once, so that limbs do not show through each other.
};

/// How some of the layers of a character find their symbols and are shaded.
struct sAnimMaterial
{
    sItemAnimSet animSet;
    cHashedString layerTag; ///< A tagged layer shows only when this is its tag.
    Colour tint;
    Colour shadingColour = kWhite;
    Colour bloomColour;
    float unlitOpacity = 1.0f;
    const Rendering::VirtualTexture* litPalette = nullptr;
    const Rendering::VirtualTexture* darkPalette = nullptr;
    ActorTechnique technique = ActorTechnique::Normal;
};

void ApplyAnimMaterial(const sAnimMaterial& material);
void RestoreAnimMaterial(const sAnimMaterial& material);

/// A change of material, or else a quad.
struct sRecordedDraw
{
    const sAnimMaterial* begin = nullptr;
    const sAnimMaterial* end = nullptr;
    FGraphics::QuadPoints corners{};
    const Rendering::SubTexture* image = nullptr;
    sColourTransform colour{};
    float bloom = 0.0f;
    float toWhite = 0.0f;
};

/// Draws one frame of an item. The layers of its root animation choose among three materials.
class cAnimCharacterRenderer final : public cAnimDrawingVisitor
{
public:
    static constexpr std::uint8_t kExtraMaterialCount = 2;

    cAnimCharacterRenderer() : cAnimDrawingVisitor(sItemAnimSet{}) {}
    cAnimCharacterRenderer(const cAnimCharacterRenderer&) = delete;
    cAnimCharacterRenderer& operator=(const cAnimCharacterRenderer&) = delete;

    /// An index that is no extra material gives the default one.
    sAnimMaterial& GetMaterial(std::uint8_t index = kDefaultMaterial) { return materials[EntryOf(index)]; }

    /// Walks the frame between `BeginMaterial` and `EndMaterial`.
    void Draw(const cAnimation& animation, const sAnimParams& params);

    /// From now on nothing is drawn; it is kept for `DrawRecorded`, which may be called many times.
    void StartRecording() { recording = true; }
    /// A colour replaces that of every quad.
    void DrawRecorded(const sColourTransform* colour, Vect2 offset) const;

    bool VisitSprite(const sAnimParams& params, const cSpriteAnim& sprite, const sSpriteCell& cell) override;
    bool AcceptLayer(const cAnimation& animation, const sAnimLayer& layer) override;
    const sItemAnimSet& GetAnimSet() const override { return materials[currentEntry].animSet; }

private:
    static std::size_t EntryOf(std::uint8_t index) { return index < kExtraMaterialCount ? index + 1u : 0u; }

    void BeginMaterial() { Submit({.begin = &materials[currentEntry]}); }
    void EndMaterial() { Submit({.end = &materials[currentEntry]}); }
    void Submit(const sRecordedDraw& draw);

    std::array<sAnimMaterial, 1 + kExtraMaterialCount> materials;
    std::size_t currentEntry = 0;
    std::vector<sRecordedDraw> recorded;
    bool recording = false;
};

} // namespace Animation
