#pragma once

#include "profile/content/GameContentManager.h"

class AppMessageBus;

namespace DLC
{

/// Mounts the package, runs its "package.lua" and merges its manifest into the catalogues. False, with
/// nothing changed, while there are no catalogues yet.
bool LoadPackage(AppMessageBus& bus, GameContentManager::LoadedPackage& package);
/// Removes the entries tagged with the package's id, then unmounts it.
void UnloadPackage(AppMessageBus& bus, const GameContentManager::LoadedPackage& package);

} // namespace DLC
