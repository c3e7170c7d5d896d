#pragma once

#include "animation/Animation.h"

#include <map>
#include <memory>
#include <string>

namespace Animation
{

/// The animations of one file. It holds the references on its texture bank and its metadata.
class cCanim
{
public:
    explicit cCanim(std::string baseName) : name(std::move(baseName)) {}
    cCanim(const cCanim&) = delete;
    cCanim& operator=(const cCanim&) = delete;
    ~cCanim();

    /// `requestedName` is for the log.
    bool Read(BinaryReader& reader, const std::string& requestedName);
    void LoadMetadata();

    const cAnimation* Find(cHashedString animation) const;
    const std::map<cHashedString, std::unique_ptr<cAnimation>>& GetAnimations() const { return animations; }

private:
    /// The bank's name for the sprites; none when the canim has no bank file.
    cHashedString LoadTextureBank();
    bool Add(std::unique_ptr<cAnimation> animation, std::uint32_t version, BinaryReader& reader);

    std::string name;
    cHashedString heldBank;
    bool holdsMetadata = false;
    std::map<cHashedString, std::unique_ptr<cAnimation>> animations;
};

/// Whether the metadata gives any of its animations a collision shape.
bool HasCollisionAnimations(const cCanim& canim);

} // namespace Animation
