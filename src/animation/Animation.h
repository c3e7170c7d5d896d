#pragma once

#include "animation/AnimParams.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class BinaryReader;

namespace Animation
{

class cAnimationVisitor;
struct sSymbolOverrideTable;

/// A named range of a timeline, which runs to the next label.
struct sAnimLabel
{
    cHashedString name;
    std::uint16_t firstFrame = 0;
    std::uint16_t frameCount = 0;
};

/// One named animation of a canim, shared by everything that shows it.
class cAnimation
{
public:
    explicit cAnimation(cHashedString canimId) : canimId(canimId) {}
    virtual ~cAnimation() = default;

    /// On false, the reader holds the reason.
    virtual bool Read(std::uint32_t version, BinaryReader& reader) = 0;

    /// Walks the frame that `params` choose, bottom layer first. False when the visitor ended the walk.
    virtual bool Evaluate(const sAnimParams& params, cAnimationVisitor& visitor) const = 0;

    /// The transform of a symbol's placement in that frame, among this animation's own layers of one material.
    virtual bool FindSymbolTransform(const sAnimParams& params, cHashedString symbol, int occurrence,
                                     std::uint8_t material, const sSymbolOverrideTable* overrides,
                                     Matrix23& transform) const;

    const std::string& GetName() const { return name; }
    cHashedString GetNameHash() const { return nameHash; }
    cHashedString GetCanimId() const { return canimId; }
    std::uint16_t GetFrameCount() const { return frameCount; }
    float GetDuration() const { return ToSeconds(frameCount); }

    std::span<const sAnimLabel> GetLabels() const { return labels; }
    bool HasLabel(cHashedString label) const { return FindLabel(label) != nullptr; }

    /// In seconds; 0 for a label that is missing.
    float GetLabelDuration(cHashedString label) const;

protected:
    void ReadNameAndRate(BinaryReader& reader);
    const sAnimLabel* FindLabel(cHashedString label) const;

    /// A frame number wraps at 16 bits; one that is not a number is 0.
    static std::uint16_t ToFrameNumber(float frames);

    float fps = 0.0f;
    std::uint16_t frameCount = 0;
    std::vector<sAnimLabel> labels; ///< Sorted by name.

private:
    float ToSeconds(std::uint16_t frames) const { return fps > 0.0f ? frames / fps : 0.0f; }

    std::string name;
    cHashedString nameHash;
    cHashedString canimId;
};

} // namespace Animation
