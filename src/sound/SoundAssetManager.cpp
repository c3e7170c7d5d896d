#include "sound/SoundAssetManager.h"

#include "sound/FenkSound.h"

#include <utility>

sSoundAsset::sSoundAsset(std::string groupName) : name(std::move(groupName))
{
    FenkSound::Instance().LoadGroup(name);
}

sSoundAsset::~sSoundAsset()
{
    FenkSound::Instance().UnloadGroup(name);
}

std::unique_ptr<sSoundAsset> cSoundAssetManager::LoadResource(const std::string& name, std::string&, EmptyLoadContext&)
{
    return std::make_unique<sSoundAsset>(name);
}
