#pragma once

#include "animation/MetaProperty.h"
#include "util/ResourceManager.h"
#include "util/Singleton.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Animation
{

class cAnimation;

/// The timed properties of one canim's animations, each list in the order of the file.
struct cCanimMeta
{
    bool Read(BinaryReader& reader);

    std::map<cHashedString, std::vector<std::unique_ptr<MetaPropertyBase>>> properties;
};

/// Loads the metadata that goes with canims. The animation manager owns it.
class cAnimationMetaManager : public cResourceManager<cCanimMeta>, public cSingleton<cAnimationMetaManager>
{
public:
    using Attacher = std::function<std::unique_ptr<MetaAttachment>(const MetaPropertyBase&)>;

    const char* GetTypeName() const override { return "AnimationMetadata"; }

    /// No canim loads its metadata until this has seen the file.
    void RefreshFileList();
    bool HasMetaFile(std::string_view name) const;

    /// Called for each property of each file that loads. Set it before any load begins.
    void SetAttacher(Attacher newAttacher) { attacher = std::move(newAttacher); }

private:
    std::unique_ptr<cCanimMeta> LoadResource(const std::string& name, std::string& path, EmptyLoadContext&) override;

    std::vector<cHashedString> fileNames; ///< Sorted.
    Attacher attacher;
};

/// Empty when the animation has none.
std::span<const std::unique_ptr<MetaPropertyBase>> GetAnimationMeta(const cAnimation& animation);

} // namespace Animation
