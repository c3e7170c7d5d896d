#pragma once

#include "animation/AnimationMetaManager.h"
#include "animation/Canim.h"
#include "util/ResourceManager.h"
#include "util/Singleton.h"

#include <cstdint>
#include <unordered_map>

namespace Animation
{

/// The animations of several canims, merged for one item type.
struct sLookupTable
{
    int references = 1;

    /// By name XOR label, so two pairs with one XOR are the same entry.
    std::unordered_map<std::uint32_t, const cAnimation*> entries;
};

/// Loads canims by their bare names. The texture bank manager must outlive it. Safe from any thread.
class cAnimationManager : public cResourceManager<cCanim>, public cSingleton<cAnimationManager>
{
public:
    explicit cAnimationManager(bool loadMetadata = true) : loadMetadata(loadMetadata) {}
    ~cAnimationManager() override { DeleteAll(); }

    const char* GetTypeName() const override { return "Animation"; }

    /// Given a label, the animation must have it.
    const cAnimation* FindAnimation(cHashedString canimId, cHashedString name, cHashedString label = {}) const;

    void AcquireLookupTable(cHashedString key);
    void ReleaseLookupTable(cHashedString key);

    /// Enters every label of every animation of a loaded canim, over what earlier canims entered.
    void BuildLookupTable(cHashedString canimId, cHashedString key);

    /// An animation with labels is found only under one of them.
    const cAnimation* FindInLookupTable(cHashedString key, cHashedString name, cHashedString label) const;

    /// Points the tables at the namesakes of one canim's animations in another; entries without one go.
    void ReplaceCanim(const cCanim& old, const cCanim* replacement);

private:
    std::unique_ptr<cCanim> LoadResource(const std::string& name, std::string& path, EmptyLoadContext&) override;
    bool CanUnload(cCanim* canim) override;

    cAnimationMetaManager metadata;
    bool loadMetadata;
    std::unordered_map<cHashedString, sLookupTable> tables;
};

} // namespace Animation
