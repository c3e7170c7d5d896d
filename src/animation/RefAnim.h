#pragma once

#include "animation/Animation.h"
#include "animation/Keyframe.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Animation
{

struct sAnimLayer
{
    std::uint32_t firstKeyframe = 0;
    std::uint32_t keyframeCount = 0;
    cHashedString tag;
    std::uint8_t material = kDefaultMaterial;
};

/// A timeline of layers whose keyframes place other animations by name. Layer 0 is the top one.
class cRefAnim : public cAnimation
{
public:
    using cAnimation::cAnimation;

    bool Read(std::uint32_t version, BinaryReader& reader) override;
    bool Evaluate(const sAnimParams& params, cAnimationVisitor& visitor) const override;
    bool FindSymbolTransform(const sAnimParams& params, cHashedString symbol, int occurrence, std::uint8_t material,
                             const sSymbolOverrideTable* overrides, Matrix23& transform) const override;

    std::uint16_t GetCurrentFrame(const sAnimParams& params) const;

private:
    void ReadLabels(BinaryReader& reader, std::uint16_t count);
    void ReadLayer(std::uint32_t version, BinaryReader& reader, const std::vector<cHashedString>& symbols);
    void MeasureAndSortLabels();

    /// The index of the keyframe that covers the frame; none in a gap.
    std::optional<std::uint32_t> FindKeyframe(const sAnimLayer& layer, std::uint16_t frame) const;
    sTween GetTween(const sAnimLayer& layer, std::uint32_t index, std::uint16_t frame) const;
    bool EvaluateLayer(const sAnimLayer& layer, std::uint16_t frame, const sAnimParams& params,
                       cAnimationVisitor& visitor) const;

    std::vector<sAnimLayer> layers;
    std::vector<sKeyframe> keyframes;
    std::vector<std::uint16_t> firstFrames; ///< Of each keyframe; apart from them so that the search is compact.
    std::map<cHashedString, std::vector<std::uint16_t>> layersOfSymbol;
};

} // namespace Animation
