#pragma once

#include "util/ResourceManager.h"
#include "util/Singleton.h"

#include <memory>
#include <string>

/// Keeps the data of a group of events, or of one event, loaded.
struct sSoundAsset
{
    explicit sSoundAsset(std::string groupName);
    sSoundAsset(const sSoundAsset&) = delete;
    sSoundAsset& operator=(const sSoundAsset&) = delete;
    ~sSoundAsset();

    const std::string name;
};

/// Shares sound data among the item types and actions that need it. It must not outlive the sound system.
class cSoundAssetManager final : public cSingleton<cSoundAssetManager>, public cResourceManager<sSoundAsset>
{
public:
    const char* GetTypeName() const override { return "SoundBank"; }

private:
    std::unique_ptr<sSoundAsset> LoadResource(const std::string& name, std::string& path, EmptyLoadContext&) override;
};
