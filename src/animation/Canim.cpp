#include "animation/Canim.h"

#include "animation/AnimationMetaManager.h"
#include "animation/CanimFormat.h"
#include "animation/RefAnim.h"
#include "animation/SpriteAnim.h"
#include "resources/TextureBankManager.h"
#include "util/BinaryReader.h"
#include "util/FileSystem.h"
#include "util/Log.h"

#include <algorithm>

namespace Animation
{

cCanim::~cCanim()
{
    if (holdsMetadata)
        cAnimationMetaManager::Instance().Release(cHashedString(name));
    if (heldBank)
        Rendering::TextureBankManager::Instance().Release(heldBank);
}

bool cCanim::Read(BinaryReader& reader, const std::string& requestedName)
{
    const std::uint32_t version = reader.ExpectMagic(Format::kMagic) ? reader.ReadU32() : 0;
    if (version < Format::kOldestVersion)
    {
        LogInfo(LogChannel::Game, "animation %s is still in the Pelto 1 format (%d), and cannot be loaded",
                requestedName.c_str(), int(version));
        return reader.Fail("the format is too old");
    }

    const std::uint16_t referenceCount = reader.ReadU16();
    const std::uint16_t spriteCount = reader.ReadU16();
    const cHashedString id(name);
    const cHashedString bankName = spriteCount > 0 ? LoadTextureBank() : cHashedString();

    for (int i = 0; i < referenceCount && reader.Ok(); ++i)
        if (!Add(std::make_unique<cRefAnim>(id), version, reader))
            LogInfo(LogChannel::Game, "Error loading reference animation in %s", requestedName.c_str());
    for (int i = 0; i < spriteCount && reader.Ok(); ++i)
        if (!Add(std::make_unique<cSpriteAnim>(id, bankName), version, reader))
            LogInfo(LogChannel::Game, "Error loading sprite animation in %s", requestedName.c_str());
    return reader.Ok();
}

void cCanim::LoadMetadata()
{
    cAnimationMetaManager& metadata = cAnimationMetaManager::Instance();
    holdsMetadata = metadata.HasMetaFile(name) && metadata.Load(name);
}

const cAnimation* cCanim::Find(cHashedString animation) const
{
    const auto found = animations.find(animation);
    return found != animations.end() ? found->second.get() : nullptr;
}

cHashedString cCanim::LoadTextureBank()
{
    const std::string path = "canims/" + name + "/" + name + "-textures.tex.bank";
    if (!Util::FileExists(path))
        return {};

    if (Rendering::TextureBankManager::Instance().Load(path))
        heldBank = cHashedString(path);
    return cHashedString(name);
}

bool cCanim::Add(std::unique_ptr<cAnimation> animation, std::uint32_t version, BinaryReader& reader)
{
    if (!animation->Read(version, reader))
        return false;

    const cHashedString key = animation->GetNameHash();
    animations[key] = std::move(animation);
    return true;
}

bool HasCollisionAnimations(const cCanim& canim)
{
    return std::ranges::any_of(canim.GetAnimations(), [](const auto& entry) {
        return std::ranges::any_of(GetAnimationMeta(*entry.second),
                                   [](const auto& property) { return property->kind == MetaKind::CollisionRegion; });
    });
}

} // namespace Animation
