#include "animation/SpriteAnim.h"

#include "animation/AnimationVisitor.h"
#include "resources/TextureBankManager.h"
#include "util/BinaryReader.h"

#include <algorithm>
#include <cmath>

namespace Animation
{

std::array<Vect2, 4> sSpriteCell::GetQuad(const Matrix23& transform) const
{
    const Matrix23 placed = Matrix23::Multiply(placement, transform);
    return {placed.TransformPoint({-0.5f, -0.5f}), placed.TransformPoint({-0.5f, 0.5f}),
            placed.TransformPoint({0.5f, 0.5f}), placed.TransformPoint({0.5f, -0.5f})};
}

bool cSpriteAnim::Read(std::uint32_t, BinaryReader& reader)
{
    constexpr std::size_t kSmallestCellBytes = 24;
    ReadNameAndRate(reader);
    cells.resize(reader.CheckCount(reader.ReadU16(), kSmallestCellBytes));
    for (sSpriteCell& cell : cells)
    {
        cell.firstFrame = reader.ReadU16();
        cell.duration = reader.ReadU16();
        cell.imageName = cHashedString(reader.ReadStringU32());
        const Vect2 size = reader.ReadFiniteVect2();
        cell.placement = Matrix23::Place(reader.ReadFiniteVect2(), 0.0f, size);
        frameCount = std::max(frameCount, std::uint16_t(cell.firstFrame + cell.duration));
    }
    return reader.Ok();
}

bool cSpriteAnim::Evaluate(const sAnimParams& params, cAnimationVisitor& visitor) const
{
    const auto after = std::ranges::upper_bound(cells, GetCurrentFrame(params), {}, &sSpriteCell::firstFrame);
    return after == cells.begin() || visitor.VisitSprite(params, *this, after[-1]);
}

std::uint16_t cSpriteAnim::GetCurrentFrame(const sAnimParams& params) const
{
    if (!params.useTime)
        return params.frame;

    const std::uint16_t frame = ToFrameNumber(std::floor(params.time * fps));
    // A sprite whose cells all last no frame holds its first.
    if (params.playMode == PlayMode::Loop)
        return frameCount > 0 ? frame % frameCount : 0;
    return std::min(frame, frameCount);
}

const Rendering::SubTexture* cSpriteAnim::GetImage(const sSpriteCell& cell) const
{
    if (!cell.image && cell.imageName)
        cell.image = Rendering::TextureBankManager::Instance().FindSubTexture(bankName, cell.imageName);
    return cell.image;
}

const Rendering::SubTexture* ResolveSpriteTextures(const cSpriteAnim& animation)
{
    const Rendering::SubTexture* last = nullptr;
    bool allWereResolved = true;
    for (const sSpriteCell& cell : animation.GetCells())
    {
        allWereResolved &= cell.image != nullptr;
        last = animation.GetImage(cell);
    }
    return allWereResolved ? last : nullptr;
}

} // namespace Animation
