#include "profile/content/GameContentManager.h"

#include "profile/content/Package.h"
#include "util/Message.h"
#include "util/TagSet.h"

#include <algorithm>

namespace DLC
{

GameContentManager::GameContentManager(AppMessageBus& messageBus)
    : ContentManager(messageBus), listener(bus.AddListener([this](const sMessage& message) { OnMessage(message); }))
{
}

GameContentManager::~GameContentManager()
{
    bus.RemoveListener(listener);
    for (const LoadedPackage& package : loaded)
        UnloadPackage(bus, package);
    loaded.clear();
    available.clear();
}

void GameContentManager::GetPackageIds(cTagSet& ids) const
{
    for (const LoadedPackage& package : loaded)
        ids.Add(package.id);
}

void GameContentManager::OnMessage(const sMessage& message)
{
    switch (message.type)
    {
    case MessageType::PackageListReady:
        if (message.arguments[1] != 0)
            MountAllContent();
        break;
    case MessageType::MountPackage:
        OnMount(message.text);
        break;
    case MessageType::UnmountPackage:
        OnUnmount(message.text);
        break;
    default:
        break;
    }
}

void GameContentManager::OnMount(const std::string& name)
{
    if (std::ranges::find(loaded, name, &LoadedPackage::name) != loaded.end())
        return;
    LoadedPackage package{name, {}};
    if (LoadPackage(bus, package))
        loaded.push_back(std::move(package));
    else
        RemoveByName(name);
}

void GameContentManager::OnUnmount(const std::string& name)
{
    for (const LoadedPackage& package : loaded)
        if (package.name == name)
            UnloadPackage(bus, package);
    std::erase_if(loaded, [&](const LoadedPackage& package) { return package.name == name; });
}

void MountAllContent()
{
    if (GameContentManager::Exists())
        GameContentManager::Instance().MountAll();
}

void GetInstalledContentTags(cTagSet& tags)
{
    if (GameContentManager::Exists())
        GameContentManager::Instance().GetPackageIds(tags);
}

} // namespace DLC
