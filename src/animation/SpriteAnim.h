#pragma once

#include "animation/Animation.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Rendering
{
struct SubTexture;
}

namespace Animation
{

/// Shows one image from its first frame until the next cell begins.
struct sSpriteCell
{
    Matrix23 placement; ///< Of the unit square centred on the origin.
    cHashedString imageName;
    std::uint16_t firstFrame = 0;
    std::uint16_t duration = 0;
    mutable const Rendering::SubTexture* image = nullptr; ///< Found at first use, on the main thread.

    /// The corners (-, -), (-, +), (+, +) and (+, -) of the image under `transform`.
    std::array<Vect2, 4> GetQuad(const Matrix23& transform) const;
};

/// The leaf of every animation tree: a run of images from the canim's texture bank.
class cSpriteAnim : public cAnimation
{
public:
    cSpriteAnim(cHashedString canimId, cHashedString bankName) : cAnimation(canimId), bankName(bankName) {}

    bool Read(std::uint32_t version, BinaryReader& reader) override;
    bool Evaluate(const sAnimParams& params, cAnimationVisitor& visitor) const override;

    std::span<const sSpriteCell> GetCells() const { return cells; }

    /// Null when the bank or the image is missing; such a cell is not drawn.
    const Rendering::SubTexture* GetImage(const sSpriteCell& cell) const;

private:
    std::uint16_t GetCurrentFrame(const sAnimParams& params) const;

    std::vector<sSpriteCell> cells;
    cHashedString bankName;
};

/// The last cell's image, but null from a call that still had to look for any image: call it until it answers.
const Rendering::SubTexture* ResolveSpriteTextures(const cSpriteAnim& animation);

} // namespace Animation
