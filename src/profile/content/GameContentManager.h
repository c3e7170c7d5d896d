#pragma once

#include "profile/content/ContentManager.h"
#include "util/AppMessageBus.h"
#include "util/HashedString.h"
#include "util/Singleton.h"

class cTagSet;
struct sMessage;

namespace DLC
{

/// Mounts the packages that the list asks for in front of the data, merges their manifests into the
/// catalogues under their id, and removes exactly that again when they are unmounted.
class GameContentManager : public ContentManager, public cSingleton<GameContentManager>
{
public:
    struct LoadedPackage
    {
        std::string name;
        cHashedString id; ///< The hash of the manifest's "id"; the tag of all that the package adds.
    };

    explicit GameContentManager(AppMessageBus& messageBus);
    /// Unloads every package, in load order.
    ~GameContentManager() override;

    /// The ids of the loaded packages, each once.
    virtual void GetPackageIds(cTagSet& ids) const;

    const std::vector<LoadedPackage>& GetLoaded() const { return loaded; }

private:
    void OnMessage(const sMessage& message);
    void OnMount(const std::string& name);
    void OnUnmount(const std::string& name);

    std::vector<LoadedPackage> loaded;
    AppMessageBus::ListenerId listener = 0;
};

/// Nothing without a content manager.
void MountAllContent();
/// The loaded packages' ids; empty without a content manager.
void GetInstalledContentTags(cTagSet& tags);

} // namespace DLC
